/*
 * Runs a call through a chain of handlers and keeps that chain linked. The vector owns the
 * handlers, outermost first, and each holds a plain pointer to the next. Every insertion or
 * removal therefore ends in Relink.
 */
#include "varka/pipeline/RuntimePipeline.h"

#include "core/Exception.h"
#include "varka/util/TypeName.h"

namespace Varka {

void PipelineHandler::InvokeSync(ExecutionContext& context) const {
    // The innermost handler has no successor, so it must not call this base method.
    if (!_innerHandler)
        throw InvalidOperationException("Cannot invoke InnerHandler. InnerHandler is not set.");
    _innerHandler->InvokeSync(context);
}

void RuntimePipeline::InvokeSync(ExecutionContext& context) const {
    if (_handlers.empty())
        throw InvalidOperationException("The pipeline has no handler.");
    _handlers.front()->InvokeSync(context);
}

size_t RuntimePipeline::IndexOf(const std::type_info& type) const {
    for (size_t index = 0; index < _handlers.size(); ++index) {
        const PipelineHandler& handler = *_handlers[index];
        // The reference gives the object's actual class, so a handler derived from the requested
        // type does not match.
        if (typeid(handler) == type)
            return index;
    }
    throw InvalidOperationException("Cannot find a handler of type " + TypeName(type));
}

void RuntimePipeline::Insert(size_t index, Handler handler) {
    if (!handler)
        throw ArgumentNullException("handler");
    handler->_logger = _logger;
    _handlers.insert(_handlers.begin() + static_cast<std::ptrdiff_t>(index), std::move(handler));
    Relink();
}

void RuntimePipeline::Remove(size_t index) {
    // ReplaceHandler inserts before it removes, so even a lone handler can be replaced.
    if (_handlers.size() == 1) {
        throw InvalidOperationException(
            "The pipeline contains a single handler, cannot remove the only handler in the pipeline.");
    }
    _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(index));
    Relink();
}

void RuntimePipeline::Relink() {
    for (size_t index = 0; index < _handlers.size(); ++index)
        _handlers[index]->_innerHandler = index + 1 < _handlers.size() ? _handlers[index + 1].get() : nullptr;
}

} // namespace Varka
