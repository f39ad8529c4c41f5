/*
 * Looks headers up by name and turns the blocking `Send` into a task.
 */
#include "platform/Http.h"

#include "core/tasks/Workers.h"
#include "core/text/Strings.h"

const HttpHeader* FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (Strings::EqualsIgnoreCase(header.name, name))
            return &header;
    }
    return nullptr;
}

Task<HttpResponse> IHttp::SendAsync(HttpRequest request, const CancellationToken& cancellation) {
    // The task owns its request but only borrows `this`, so the client must outlive it.
    auto send = [this, request = std::move(request)](const CancellationToken& token) { return Send(request, token); };
    return Workers::Run(std::move(send), cancellation);
}
