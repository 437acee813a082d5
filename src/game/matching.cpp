// Finding the shapes of four or more (RemoveMap) and wearing them away.
#include "game/playfield.h"

namespace tinsel {

namespace {

// One window of the matching pass: its size and the tests made at each of its
// positions. A test is a list of cell groups; every group must contain a cell
// equal to the window's first named cell (a group of one: that cell itself).
struct Cell {
    int8_t column, row;
};
struct Group {
    Cell cells[2];
    int8_t size;
};
struct Test {
    Group groups[4];
    int8_t size;
};
struct Scan {
    int32_t width, height;
    Test tests[3];
    int8_t testCount;
};

constexpr Group One(int8_t c, int8_t r) { return {{{c, r}, {0, 0}}, 1}; }
constexpr Group Either(int8_t c1, int8_t r1, int8_t c2, int8_t r2) {
    return {{{c1, r1}, {c2, r2}}, 2};
}

constexpr Scan Scans[] = {
    // L and J upright; T pointing left or right, S and Z upright.
    {2,
     3,
     {{{One(0, 0), One(0, 1), One(0, 2), Either(1, 0, 1, 2)}, 4},
      {{One(1, 0), One(1, 1), One(1, 2), Either(0, 0, 0, 2)}, 4},
      {{One(0, 1), One(1, 1), Either(0, 0, 1, 0), Either(0, 2, 1, 2)}, 4}},
     3},
    // L and J lying; T pointing up or down, S and Z lying.
    {3,
     2,
     {{{One(0, 0), One(1, 0), One(2, 0), Either(0, 1, 2, 1)}, 4},
      {{One(0, 1), One(1, 1), One(2, 1), Either(0, 0, 2, 0)}, 4},
      {{One(1, 0), One(1, 1), Either(0, 0, 0, 1), Either(2, 0, 2, 1)}, 4}},
     3},
    // The square and the two lines.
    {2, 2, {{{One(0, 0), One(1, 0), One(1, 1), One(0, 1)}, 4}}, 1},
    {1, 4, {{{One(0, 0), One(0, 1), One(0, 2), One(0, 3)}, 4}}, 1},
    {4, 1, {{{One(0, 0), One(1, 0), One(2, 0), One(3, 0)}, 4}}, 1},
};

void ResetRemoveMap(Playfield& field) {
    for (auto& column : field.RemoveMap) column.fill(0);
}

void SetRemoveMap(Playfield& field, int32_t column, int32_t row, int32_t width, int32_t height,
                  int32_t value) {
    for (int32_t c = column; c < column + width; ++c) {
        for (int32_t r = row; r < row + height; ++r) {
            if (field.TypeMap[c][r] == value) field.RemoveMap[c][r] = 1;
        }
    }
}

}  // namespace

int32_t RemoveBlocks(Playfield& field) {
    int32_t finds = 0;
    ResetRemoveMap(field);
    for (const Scan& scan : Scans) {
        for (int32_t c = 0; c + scan.width <= Columns; ++c) {
            for (int32_t r = 0; r + scan.height <= Rows; ++r) {
                auto at = [&](Cell cell) { return field.TypeMap[c + cell.column][r + cell.row]; };
                for (int t = 0; t < scan.testCount; ++t) {
                    const Test& test = scan.tests[t];
                    const int32_t v = at(test.groups[0].cells[0]);
                    if (v == 0) continue;
                    bool passes = true;
                    for (int g = 0; g < test.size && passes; ++g) {
                        const Group& group = test.groups[g];
                        passes =
                            at(group.cells[0]) == v || (group.size == 2 && at(group.cells[1]) == v);
                    }
                    if (!passes) continue;
                    ++finds;
                    SetRemoveMap(field, c, r, scan.width, scan.height, v);
                }
            }
        }
    }
    field.Score += finds * PointsPerShape;
    return finds;
}

void FinishRemoval(Playfield& field) {
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            if (field.RemoveMap[c][r] == 1) field.TypeMap[c][r] = 0;
        }
    }
    field.ShrinkStep = 0;
}

}  // namespace tinsel
