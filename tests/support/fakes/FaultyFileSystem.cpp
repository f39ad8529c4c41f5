/*
 * Puts two kinds of failure in front of the real disk operations. Lasting faults are matched by
 * operation and path in Check, while a countdown shared by writes, moves and deletes picks a
 * single one to fail whatever its path. A write picked by the countdown fails late, through Flush;
 * a move or delete fails before its base call. One mutex guards all this state and is released
 * before the disk is used.
 */
#include "support/fakes/FaultyFileSystem.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <cerrno>

void FaultyFileSystem::FailWrites(FileFault fault, std::string pathPart) {
    Add({Operation::Write, std::move(pathPart), fault == FileFault::DiskFull ? ENOSPC : EACCES});
}

void FaultyFileSystem::FailReads(std::string pathPart) {
    Add({Operation::Read, std::move(pathPart), EIO});
}

void FaultyFileSystem::FailOperation(int number, FileFault fault) {
    std::lock_guard lock(_mutex);
    // The number is how many operations still succeed: 0 fails the next one, 2 lets two through
    // and fails the third. Reads do not count.
    _operationsLeft = number;
    _operationError = fault == FileFault::DiskFull ? ENOSPC : EACCES;
    _hasFailedOperation = false;
}

bool FaultyFileSystem::HasFailedOperation() const {
    std::lock_guard lock(_mutex);
    return _hasFailedOperation;
}

void FaultyFileSystem::Heal() {
    std::lock_guard lock(_mutex);
    // Leaves `_hasFailedOperation` and the record of writes alone, so a test can still ask about
    // both after healing.
    _faults.clear();
    _operationsLeft = -1;
}

int FaultyFileSystem::WriteCount(std::string_view pathPart) const {
    std::lock_guard lock(_mutex);
    const auto matches = [&](const Path& file) { return Strings::Contains(file.native(), pathPart); };
    return static_cast<int>(std::ranges::count_if(_written, matches));
}

std::string FaultyFileSystem::ReadText(const Path& file) const {
    Check(Operation::Read, "read", file);
    return DiskFileSystem::ReadText(file);
}

void FaultyFileSystem::WriteText(const Path& file, std::string_view contents, FileAccess access) {
    Check(Operation::Write, "write", file);
    if (const int error = CountDown()) {
        // The lock ends with this block. The write below flushes, and Flush takes the same mutex,
        // which is not recursive.
        std::lock_guard lock(_mutex);
        _flushError = error;
    }
    DiskFileSystem::WriteText(file, contents, access);
    std::lock_guard lock(_mutex);
    // Follows the base call, so a write that throws is not counted. Two writes to one file count
    // as two.
    _written.push_back(file);
}

void FaultyFileSystem::Move(const Path& from, const Path& to) {
    // Faults are matched against the destination alone; a fault on the source's path does not stop
    // the move.
    Check(Operation::Write, "write", to);
    if (const int error = CountDown())
        Fail(error, "move", from);
    DiskFileSystem::Move(from, to);
}

void FaultyFileSystem::DeleteFile(const Path& file) {
    Check(Operation::Delete, "delete", file);
    if (const int error = CountDown())
        Fail(error, "delete", file);
    DiskFileSystem::DeleteFile(file);
}

void FaultyFileSystem::Add(Fault fault) {
    std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void FaultyFileSystem::Check(Operation operation, std::string_view action, const Path& path) const {
    std::lock_guard lock(_mutex);
    for (const Fault& fault : _faults) {
        if (fault.operation == operation && Strings::Contains(path.native(), fault.pathPart))
            Fail(fault.error, action, path);
    }
}

int FaultyFileSystem::CountDown() {
    std::lock_guard lock(_mutex);
    // The decrement happens only when the count is not negative. Starting from 1, the first call
    // leaves 0 and succeeds; the second leaves -1 and fails. From then on the test for a negative
    // count stops here, so the failure comes once.
    if (_operationsLeft < 0 || _operationsLeft-- > 0)
        return 0;
    _hasFailedOperation = true;
    return _operationError;
}

int FaultyFileSystem::Flush(int) {
    std::lock_guard lock(_mutex);
    // Hands the error over and resets it, so that the next write's flush succeeds again.
    return std::exchange(_flushError, 0);
}
