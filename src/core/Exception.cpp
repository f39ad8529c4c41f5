/*
 * Turns exceptions, ours or not, into texts for their type, message and chain of causes. The two
 * DescribeException overloads call each other, one inner exception at a time, until a null pointer
 * or a foreign exception ends the chain.
 */
#include "core/Exception.h"

#include "core/text/Demangle.h"

#include <typeinfo>

namespace {

// An exception_ptr can only be looked into by rethrowing it, so `read` runs inside the handler,
// while the exception is alive.
template <class Reader>
std::string Inspect(const std::exception_ptr& exception, Reader read) {
    if (!exception)
        return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return read(caught);
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {} // NOLINT(bugprone-throw-keyword-missing)

std::string Exception::TypeName() const {
    return ExceptionTypeName(*this);
}

std::string Exception::ToString() const {
    return DescribeException(*this);
}

std::string ExceptionTypeName(const std::exception& exception) {
    std::string name = Demangle(typeid(exception).name());
    // Template arguments go first, as they may hold colons of their own: "A::B<C::D>" becomes
    // "A::B", then "B". Without a colon, npos + 1 is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    return Inspect(exception, [](const std::exception& caught) { return caught.what(); });
}

std::string DescribeException(const std::exception& exception) {
    std::string text = ExceptionTypeName(exception) + ": " + exception.what();
    const auto* ours = dynamic_cast<const Exception*>(&exception);
    if (ours && ours->InnerException())
        text += " ---> " + DescribeException(ours->InnerException());
    return text;
}

std::string DescribeException(const std::exception_ptr& exception) {
    return Inspect(exception, [](const std::exception& caught) { return DescribeException(caught); });
}
