#pragma once

#include "platform/desktop/DiskFileSystem.h"

#include <mutex>

enum class FileFault { DiskFull, Denied };

/// Real files whose operations can be made to fail. A fault hits every path that contains `pathPart`, until `Heal`.
class FaultyFileSystem : public DiskFileSystem {
public:
    using DiskFileSystem::DiskFileSystem;

    /// Writes, copies and moves.
    void FailWrites(FileFault fault = FileFault::Denied, std::string pathPart = {});
    void FailReads(std::string pathPart = {});
    /// Makes the write, move or delete that many such operations from now fail, once, on any path. A write then fails
    /// after its bytes are on the disk, just before they would take the file's place.
    void FailOperation(int number, FileFault fault = FileFault::Denied);
    /// Whether the operation that `FailOperation` picked has come and failed.
    bool HasFailedOperation() const;
    void Heal();
    /// How many writes to such paths have succeeded.
    int WriteCount(std::string_view pathPart = {}) const;

    std::string ReadText(const Path& file) const override;
    void WriteText(const Path& file, std::string_view contents, FileAccess access = FileAccess::Default) override;
    void Move(const Path& from, const Path& to) override;
    void DeleteFile(const Path& file) override;

private:
    enum class Operation { Read, Write, Delete };

    struct Fault {
        Operation operation;
        std::string pathPart;
        int error;
    };

    /// Nothing here has to outlive a power cut, and waiting for the disk would slow every test.
    int Flush(int) override;
    void Add(Fault fault);
    void Check(Operation operation, std::string_view action, const Path& path) const;
    /// The error of the operation that `FailOperation` picked, if this is it.
    int CountDown();

    mutable std::mutex _mutex;
    std::vector<Fault> _faults;
    std::vector<Path> _written;
    /// How many operations are still to succeed before the picked one, and its error.
    int _operationsLeft = -1;
    int _operationError = 0;
    bool _hasFailedOperation = false;
    /// The error that the flush of the write under way gives.
    int _flushError = 0;
};
