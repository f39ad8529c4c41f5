#include "game/board/level/GridUtil.h"

#include "core/maths/Maths.h"

namespace {

/// An even side has its centre on the line between two cells.
float CenterShift(int length) {
    return length % 2 == 0 ? 0.5f : 0;
}

int LowestCell(float center, int length) {
    return Maths::RoundToInt(center + CenterShift(length)) - length / 2;
}

float Center(int lowestCell, int length) {
    // The whole half, as LowestCell takes it away.
    return static_cast<float>(lowestCell) - CenterShift(length) +
           static_cast<float>(length / 2); // NOLINT(bugprone-integer-division)
}

} // namespace

Vector2Int GridUtil::ToGridPoint(Vector3 point, Vector2Int size) {
    return {LowestCell(point.x, size.x), LowestCell(point.z, size.y)};
}

Vector3 GridUtil::ToCenter(Vector2Int cell, Vector2Int size) {
    return {Center(cell.x, size.x), 0, Center(cell.y, size.y)};
}
