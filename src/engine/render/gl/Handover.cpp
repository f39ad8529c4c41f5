/*
 * Counts triangles and flushes once a piece is full, then starts again at 0: with 1900 queued, 500
 * more cause one flush and the surplus is not carried over.
 */
#include "engine/render/gl/Handover.h"

#include <GLES3/gl3.h>

void Handover::Restart() {
    _queued = 0;
    _pieces = 0;
}

void Handover::Drawn(std::size_t triangles) {
    _queued += triangles;
    if (_queued < PieceSize)
        return;
    glFlush();
    _queued = 0;
    ++_pieces;
}
