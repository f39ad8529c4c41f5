#pragma once

#include <cstddef>

/// Hands the queued drawing to the driver in pieces. A software driver draws nothing until the work is handed over,
/// and then draws it on every core while the main thread waits to give it more. A piece handed over as soon as it is
/// big enough lets those threads draw it while the main thread prepares the next, so the two overlap.
class Handover {
public:
    /// Triangles in a piece. Each handover costs the driver a little, so smaller pieces would cost more than they save.
    static constexpr std::size_t PieceSize = 2000;

    /// Starts a frame with nothing counted.
    void Restart();
    /// Counts the triangles of a draw call just made, and hands over all that is queued once they fill a piece.
    void Drawn(std::size_t triangles);
    /// The pieces handed over since `Restart`.
    int Pieces() const { return _pieces; }

private:
    std::size_t _queued = 0;
    int _pieces = 0;
};
