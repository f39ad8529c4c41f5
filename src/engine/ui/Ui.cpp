/*
 * Runs the interface through a frame: layout, input, the immediate-mode pass and drawing.
 * Dispatching input, finishing the frame and drawing each bring the layout up to date first, so
 * that they work with present positions. For drawing, a painter walks the object tree of each
 * outermost canvas, hands matrix and opacity down, and enters inner canvases where their orders
 * put them. The immediate-mode layer is drawn last, over the canvases.
 */
#include "engine/ui/Ui.h"

#include "core/maths/Maths.h"
#include "engine/input/Input.h"
#include "engine/render/QuadList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/events/PointerDispatcher.h"
#include "engine/ui/gui/GuiLayer.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "engine/ui/widgets/Selectable.h"

namespace {

GameStatic<PointerDispatcher> pointer;

/// Draws a canvas's objects, parents beneath children and earlier siblings beneath later ones, with the canvases that
/// sort within it where their orders put them.
class Painter {
public:
    explicit Painter(QuadList& list) : _list(list) {}

    void Paint(const Canvas& canvas) {
        // Painting re-enters itself for inner canvases, so the current canvas is swapped in here
        // and put back at the end. Those of order 0 are left out of both loops, because the walk
        // through the tree meets them in their place.
        const Canvas* outer = std::exchange(_canvas, &canvas);
        const std::vector<Canvas*> inner = canvas.Inner();
        for (const Canvas* below : inner) {
            if (below->sortingOrder < 0)
                Paint(*below);
        }
        PaintOwn(canvas);
        for (const Canvas* above : inner) {
            if (above->sortingOrder > 0)
                Paint(*above);
        }
        _canvas = outer;
    }

private:
    static Matrix4 LocalToParent(const SceneObject& object) {
        Matrix4 matrix = glm::mat4_cast(object.LocalRotation());
        // Scaling the columns of the rotation and then setting the translation makes a point scale
        // first, then turn, then move.
        for (const int axis : {0, 1, 2})
            matrix[axis] *= object.LocalScale()[axis];
        matrix[3] = {object.LocalPosition(), 1};
        return matrix;
    }

    void PaintOwn(const Canvas& canvas) {
        const SceneObject* parent = canvas.Owner().Parent();
        // A canvas inside another still fades with the groups above it, unless its own group ignores them.
        const auto* own = canvas.GetComponent<CanvasGroup>();
        const bool inherits = parent && !(own && own->IsEnabled() && own->ignoreParentGroups);
        const float opacity = inherits ? Maths::Clamp01(Exposure::Of(*parent).opacity) : 1;
        // Starts from the parent's world matrix, since an inner canvas can be painted without
        // walking through the objects above it.
        Paint(canvas.Owner(), parent ? parent->LocalToWorld() : Matrix4(1), opacity);
    }

    void Paint(const SceneObject& object, const Matrix4& parentToScreen, float opacity) {
        // The shared vector works as a stack: an object's widgets lie from this index on and are
        // cut off again when it is done.
        const std::size_t first = _widgets.size();
        if (const Canvas* other = CollectWidgets(object)) {
            _widgets.resize(first);
            // One at order 0 stands in its place, free of the clips above it.
            if (other->IsEnabled() && other->sortingOrder == 0 && other->SortingParent() == _canvas) {
                std::vector<QuadClip> clips = _list.TakeClips();
                Paint(*other);
                _list.RestoreClips(std::move(clips));
            }
            return;
        }
        DrawState state{parentToScreen * LocalToParent(object), opacity};
        // Adjustments from all the object's widgets are in before the first one draws, so their
        // order does not decide which are affected. An opacity of 0 then skips the children too.
        for (std::size_t i = first; i < _widgets.size(); ++i)
            _widgets[i]->AdjustDrawState(state);
        if (state.opacity > 0)
            PaintCollected(object, state, first);
        _widgets.resize(first);
    }

    /// The canvas that the object belongs to, if it is another one.
    const Canvas* CollectWidgets(const SceneObject& object) {
        for (const Component* component : object.Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component);
            // Tested before IsEnabled, so that a disabled canvas is found as well and its content
            // is left out with it. The type must be Canvas exactly; a derived class counts as an
            // ordinary widget.
            if (widget && widget != _canvas && typeid(*widget) == typeid(Canvas))
                return static_cast<const Canvas*>(widget);
            if (widget && widget->IsEnabled())
                _widgets.push_back(widget);
        }
        return nullptr;
    }

    void PaintCollected(const SceneObject& object, const DrawState& state, std::size_t first) {
        // Fixed now, because painting the children pushes onto the same vector. That may also
        // reallocate it, hence indexes instead of iterators.
        const std::size_t end = _widgets.size();
        std::optional<Rect> clip;
        Use(state);
        for (std::size_t i = first; i < end; ++i) {
            _widgets[i]->Draw(_list, state);
            // The first widget that offers a clip decides it, and the clip holds for the children
            // alone.
            clip = clip ? clip : _widgets[i]->ChildClip();
        }

        if (clip)
            _list.PushClip(ProjectRect(*clip, state.toScreen));
        for (const SceneObject* child : object.ChildrenView()) {
            if (child->IsActiveSelf() && !child->IsDoomed())
                Paint(*child, state.toScreen, state.opacity);
        }
        if (clip)
            _list.PopClip();

        // The children have set their own transform and opacity on the list, so this object's are
        // set again.
        Use(state);
        for (std::size_t i = first; i < end; ++i)
            _widgets[i]->DrawOverChildren(_list);
    }

    void Use(const DrawState& state) {
        _list.SetTransform(state.toScreen);
        _list.SetOpacity(state.opacity);
    }

    QuadList& _list;
    const Canvas* _canvas = nullptr;
    /// The enabled widgets of every object from the canvas down to the one being drawn.
    std::vector<const Widget*> _widgets;
};

} // namespace

bool Ui::Covers(Vector2 screenPoint) {
    return GuiLayer::Current().Covers(screenPoint) || HitTest::TopmostAt(screenPoint);
}

bool Ui::IsPointerOver() {
    // A pointer that the dispatcher owns this frame counts even when nothing lies beneath it.
    return pointer.OwnsThisFrame() || Covers(Input::PointerPosition());
}

void Ui::UpdateLayout() {
    // Fitting comes before the flush, because a changed root size queues rectangles.
    for (Canvas* canvas : Canvas::All())
        canvas->FitScreen();
    LayoutQueue::Flush();
}

void Ui::RebuildLayout(SceneObject& root) {
    for (RectTransform* rect : root.GetComponentsInChildren<RectTransform>())
        rect->MarkLayoutDirty();
    // This flushes the whole queue, including rectangles outside the given root.
    UpdateLayout();
}

void Ui::DispatchInput() {
    UpdateLayout();
    GuiLayer& gui = GuiLayer::Current();
    gui.TakeInput();
    // The immediate-mode layer has taken its input by now, and the dispatcher is told whether that
    // layer covers the pointer.
    pointer.Dispatch(gui.Covers(Input::PointerPosition()));
    Selectable::DispatchKeystrokes();
}

void Ui::FinishFrame() {
    UpdateLayout();
    GuiLayer::Current().RunPass();
}

void Ui::Draw(QuadList& list) {
    // The immediate-mode pass in FinishFrame runs after the layout there, so changes made during
    // it are taken up here.
    UpdateLayout();
    Painter painter(list);
    for (const Canvas* canvas : Canvas::Outermost())
        painter.Paint(*canvas);

    // Clears the transform and opacity that the last painted object left on the list.
    list.SetTransform(Matrix4(1));
    list.SetOpacity(1);
    GuiLayer::Current().Draw(list);
}
