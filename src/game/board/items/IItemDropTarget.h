#pragma once

class BaseItemScript;

/// An item component that accepts items dropped on its item.
class IItemDropTarget {
public:
    virtual ~IItemDropTarget() = default;

    virtual bool CanDrop(BaseItemScript& item) = 0;
    /// True if it took the item, which is then removed from the board.
    virtual bool Drop(BaseItemScript& item) = 0;
    virtual void AddHighlighter(BaseItemScript& item) = 0;
    virtual void RemoveHighlighter(BaseItemScript& item) = 0;
};
