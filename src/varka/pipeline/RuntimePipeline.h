#pragma once

#include "varka/diagnostics/Logger.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Varka {

struct ExecutionContext;

/// One step of a call. It keeps nothing of a call, since several may pass through it at once.
class PipelineHandler {
public:
    virtual ~PipelineHandler() = default;

    /// Runs the handlers further in. An override does its own work around this.
    virtual void InvokeSync(ExecutionContext& context) const;

protected:
    const Logger& Log() const { return _logger; }

private:
    friend class RuntimePipeline;

    const PipelineHandler* _innerHandler = nullptr;
    Logger _logger;
};

/// The chain of handlers between a client's operations and the network. Change it only before the first call.
class RuntimePipeline {
public:
    using Handler = std::unique_ptr<PipelineHandler>;

    explicit RuntimePipeline(Logger logger = {}) : _logger(logger) {}

    /// The handler becomes the outermost.
    void AddHandler(Handler handler) { Insert(0, std::move(handler)); }

    // These look for the outermost handler whose class is exactly T. "Before" is further out.
    template <typename T>
    void AddHandlerBefore(Handler handler) {
        Insert(IndexOf(typeid(T)), std::move(handler));
    }
    template <typename T>
    void AddHandlerAfter(Handler handler) {
        Insert(IndexOf(typeid(T)) + 1, std::move(handler));
    }
    template <typename T>
    void ReplaceHandler(Handler handler) {
        const size_t index = IndexOf(typeid(T));
        Insert(index + 1, std::move(handler));
        Remove(index);
    }
    template <typename T>
    void RemoveHandler() {
        Remove(IndexOf(typeid(T)));
    }

    /// From the outermost to the innermost.
    const std::vector<Handler>& Handlers() const { return _handlers; }
    void InvokeSync(ExecutionContext& context) const;

private:
    size_t IndexOf(const std::type_info& type) const;
    void Insert(size_t index, Handler handler);
    void Remove(size_t index);
    void Relink();

    Logger _logger;
    std::vector<Handler> _handlers;
};

} // namespace Varka
