#pragma once

#include <exception>
#include <string>

/// The base of everything we throw: a message, and the exception that caused it if there was one.
/// A new kind needs only `using Exception::Exception;`, since its name is taken from its class.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);

    /// The name of the class, without its namespace.
    std::string TypeName() const;
    const std::string& Message() const { return _message; }
    const std::exception_ptr& InnerException() const { return _inner; }
    /// "TypeName: message", then " ---> " and the same for each inner exception.
    std::string ToString() const;

    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
    std::exception_ptr _inner;
};

// The same three texts for exceptions that may not be ours. An empty pointer gives an empty text.
std::string ExceptionTypeName(const std::exception& exception);
std::string ExceptionMessage(const std::exception_ptr& exception);
std::string DescribeException(const std::exception& exception);
std::string DescribeException(const std::exception_ptr& exception);

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct ObjectDisposedException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

struct NullReferenceException : Exception {
    using Exception::Exception;
};

struct KeyNotFoundException : Exception {
    using Exception::Exception;
};

struct IndexOutOfRangeException : Exception {
    using Exception::Exception;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

struct InvalidDataException : Exception {
    using Exception::Exception;
};

struct NotSupportedException : Exception {
    using Exception::Exception;
};

struct OverflowException : Exception {
    using Exception::Exception;
};

struct TimeoutException : Exception {
    using Exception::Exception;
};

struct FormatError : Exception {
    using Exception::Exception;
};

struct IOException : Exception {
    using Exception::Exception;
};

struct FileNotFoundException : IOException {
    using IOException::IOException;
};

struct DiskFullException : IOException {
    using IOException::IOException;
};
