/*
 * Works out how much room a rectangle asks for, and applies its fitter and content. A wish starts
 * from the size delta or the content, and an enabled `LayoutElement` then overrides it. `Rebuild`
 * settles the width before the height, since the height is asked for at that width, and arranges
 * the content last, inside the final size.
 */
#include "engine/ui/layout/Layout.h"

#include "core/reflection/Describe.h"

#include <algorithm>

DESCRIBE_ENUM(Align, Start, Center, End, Stretch);

DESCRIBE(LayoutElement)
    .Field("ignoreLayout", &LayoutElement::ignoreLayout)
    .Field("minWidth", &LayoutElement::minWidth)
    .Field("minHeight", &LayoutElement::minHeight)
    .Field("preferredWidth", &LayoutElement::preferredWidth)
    .Field("preferredHeight", &LayoutElement::preferredHeight)
    .Field("flexibleWidth", &LayoutElement::flexibleWidth)
    .Field("flexibleHeight", &LayoutElement::flexibleHeight);

DESCRIBE(SizeFitter).Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);

namespace {

/// The enabled components of one object that have a say in its layout.
struct Participants {
    explicit Participants(const RectTransform& rect) {
        for (Component* component : rect.Owner().Components()) {
            if (!component->IsEnabled() || component == &rect)
                continue;
            TakeFirst(content, component);
            TakeFirst(element, component);
            TakeFirst(fitter, component);
        }
    }

    // Keeps the first enabled component of each kind, in component order; later ones have no
    // effect.
    template <class T>
    static void TakeFirst(T*& found, Component* component) {
        if (!found)
            found = dynamic_cast<T*>(component);
    }

    bool FitsWidth() const { return content && fitter && fitter->width; }
    bool FitsHeight() const { return content && fitter && fitter->height; }

    ILayoutContent* content = nullptr;
    const LayoutElement* element = nullptr;
    const SizeFitter* fitter = nullptr;
};

// Lays the element's settings over a wish. Take a content wish of 40 to 100: a minimum of 120
// alone raises both to 120. A preferred size of 80 alone makes both 80, so the item does not
// shrink, but with a flexible share the minimum stays at 40.
SizeWish Overridden(SizeWish wish, std::optional<float> min, std::optional<float> preferred, float flexible) {
    wish.preferred = std::max(preferred.value_or(wish.preferred), min.value_or(0));
    wish.min = min.value_or(preferred && flexible == 0 ? wish.preferred : std::min(wish.min, wish.preferred));
    wish.flexible = flexible;
    wish.fixed = wish.fixed || preferred;
    return wish;
}

} // namespace

SizeWish Layout::WishedWidth(const RectTransform& rect) {
    const Participants parts(rect);
    SizeWish wish;
    // A size delta stands for a chosen size, except where a fitter sizes this axis from content. A
    // fitter on an object without content does not count, so the size delta still holds there.
    if (rect.SizeDelta().x > 0 && !parts.FitsWidth())
        wish = SizeWish::Exactly(rect.SizeDelta().x);
    else if (parts.content)
        wish = parts.content->WishedWidth();

    const LayoutElement* element = parts.element;
    return element ? Overridden(wish, element->minWidth, element->preferredWidth, element->flexibleWidth) : wish;
}

SizeWish Layout::WishedHeight(const RectTransform& rect, float width) {
    const Participants parts(rect);
    SizeWish wish;
    if (rect.SizeDelta().y > 0 && !parts.FitsHeight())
        wish = SizeWish::Exactly(rect.SizeDelta().y);
    else if (parts.content)
        wish = parts.content->WishedHeight(width);

    const LayoutElement* element = parts.element;
    return element ? Overridden(wish, element->minHeight, element->preferredHeight, element->flexibleHeight) : wish;
}

void Layout::Rebuild(RectTransform& rect) {
    const Participants parts(rect);
    if (const SizeFitter* fitter = parts.fitter) {
        using Size = std::optional<float>;
        rect.SetFittedSize(0, fitter->width ? WishedWidth(rect).preferred : Size());
        rect.SetFittedSize(1, fitter->height ? WishedHeight(rect, rect.Width()).preferred : Size());
    }
    if (parts.content)
        parts.content->Arrange();
}
