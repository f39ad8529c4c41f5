#pragma once

class RectTransform;

/// The rectangles that wait to be laid out. While it is empty, layout costs nothing.
class LayoutQueue {
public:
    /// Ignores a rectangle that is switched off: it asks again when it is switched on.
    static void Add(RectTransform& rect);
    /// Lays them out, outermost first, along with those that change size as a result.
    static void Flush();
};
