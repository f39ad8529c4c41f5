/*
 * Gives each layer name a small index, in order of first use, that serves as its bit in a mask.
 */
#include "engine/scene/Layer.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"

#include <deque>

namespace {

// A mask has 32 bits, so the last index is 31.
constexpr int MostLayers = 32;

// A deque keeps references from Layer::Name good as names are added. "Default" takes index 0,
// which a default Layer holds.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

bool ReadLayer(Layer& layer, std::string_view name) {
    layer = Layer(name);
    return true;
}

} // namespace

DESCRIBE(Layer).FromText<&ReadLayer>();

Layer::Layer(std::string_view name) : _index(IndexOf(Names(), name)) {
    if (_index >= 0)
        return;
    if (CountOf(Names()) == MostLayers)
        throw ArgumentException(Format("There is no room for the layer \"{0}\".", name));
    _index = CountOf(Names());
    Names().emplace_back(name);
}

const std::string& Layer::Name() const {
    return Names()[_index];
}
