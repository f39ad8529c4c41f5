#pragma once

#include "core/nrbf/Graph.h"

#include <memory>

/// What an untyped slot holds when this build lacks the type that the file gave it. It is written back unchanged.
struct UnknownRecord {
    /// Keeps alive what `slot` leads to.
    std::shared_ptr<const Nrbf::Graph> graph;
    Nrbf::Slot slot;
};
