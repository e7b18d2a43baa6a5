/*
 * Divides a drawing into areas by working on two renderings of it, the ink and the number of the
 * cut-out at each pixel. Pixels without ink are first flood-filled into cells, whose depth is
 * measured while the lines still part them. Then the cells grow under the lines, the deep ones
 * become areas, and the shallow ones join a neighbour. One grid serves throughout: it holds cell
 * numbers until the last pass turns them into area numbers, so the steps cannot change places.
 */
#include "pictures/packing/AreaMap.h"

#include <algorithm>
#include <future>

#include "pictures/packing/Distance.h"
#include "pictures/packing/Raster.h"

namespace Velloran::Pictures {
namespace {

// About half of full coverage, so the soft rim of a line belongs partly to the line and partly to
// the cell.
constexpr uint8_t SolidInk = 128;
constexpr double SmallestDepth = 6;  // pixels; at full zoom this is still a fair target for a finger
constexpr int SameColourPreference = 20;

/// A connected patch of one cut-out with no line through it. Cell 0 stands for the lines.
struct Cell {
    Area Place;
    bool Paintable = false;
    // The sums give the cell's centre once divided by `PixelCount`. They cover only the pixels
    // clear of ink, as they are taken before the cells grow.
    int64_t PixelCount = 0, SumX = 0, SumY = 0;
};

bool IsKind(const Drawing& drawing, uint32_t markNumber, Drawing::Kind kind) {
    return markNumber != 0 && drawing.Marks()[markNumber - 1].What == kind;
}

/// Flood-fills row by row.
std::vector<Cell> LabelCells(const Drawing& drawing, const AreaMap& map, Grid<uint32_t>& labels) {
    const int size = labels.Width;
    const uint8_t* ink = map.Ink.Pixels.data();
    const uint32_t* marks = map.MarkNumbers.Pixels.data();
    uint32_t* label = labels.Pixels.data();

    std::vector<Cell> cells(1);
    std::vector<int> pending;
    for (int start = 0; start < size * size; ++start) {
        if (label[start] != 0 || ink[start] >= SolidInk) {
            continue;
        }
        const uint32_t mark = marks[start];
        const auto open = [&](int i) { return label[i] == 0 && ink[i] < SolidInk && marks[i] == mark; };
        // Where no cut-out shows, `mark` is 0 and `Place.Mark` wraps round to a huge number. Such
        // a cell is not paintable and never gets an area, so that number is not used as an index.
        Cell cell{.Place = {.Mark = mark - 1}, .Paintable = IsKind(drawing, mark, Drawing::Kind::Paint)};
        for (pending = {start}; !pending.empty();) {
            int first = pending.back();
            pending.pop_back();
            // A pixel can wait here while another run reaches and fills it, so it is checked
            // again.
            if (!open(first)) {
                continue;
            }
            const int y = first / size;
            int end = first;
            while (first > y * size && open(first - 1)) {
                --first;
            }
            while (end < (y + 1) * size && open(end)) {
                ++end;
            }
            // The cell is appended only when it is complete, so the present size of `cells` is the
            // index it will have.
            std::fill(label + first, label + end, cells.size());
            cell.PixelCount += end - first;
            cell.SumX += (end - first) * (first + end - 2 * y * size) / 2;
            cell.SumY += (end - first) * y;
            // At the top or bottom row the offset is 0. That scans the run just filled, where
            // nothing is open any more. One pixel for each open run is enough, since the run is
            // widened when its turn comes.
            for (const int row : {y > 0 ? -size : 0, y < size - 1 ? size : 0}) {
                bool inRun = false;
                for (int i = first + row; i < end + row; ++i) {
                    const bool isOpen = open(i);
                    if (isOpen && !inRun) {
                        pending.push_back(i);
                    }
                    inRun = isOpen;
                }
            }
        }
        cells.push_back(cell);
    }
    return cells;
}

/// Of equally deep points, as along a stripe, the one nearest to the cell's centre wins.
void FindDeepestPoints(const Grid<uint32_t>& labels, std::vector<Cell>& cells) {
    const int size = labels.Width;
    // Starts at 0, and the loop below skips the outermost pixels, so the edge of the image counts
    // as the edge of a cell.
    Distances depths(size, size);
    for (int y = 1; y < size - 1; ++y) {
        const uint32_t* row = &labels.At(0, y);
        uint16_t* depth = &depths.At(0, y);
        for (int x = 1; x < size - 1; ++x) {
            const uint32_t own = row[x];
            const bool inner = row[x - 1] == own && row[x + 1] == own && row[x - size] == own && row[x + size] == own;
            depth[x] = own != 0 && inner ? FarAway : 0;
        }
    }
    SpreadDistances(depths, labels);

    std::vector<int> deepest(cells.size(), 0);
    for (int y = 0; y < size; ++y) {
        const uint32_t* row = &labels.At(0, y);
        const uint16_t* depth = &depths.At(0, y);
        for (int x = 0; x < size; ++x) {
            // Lines and edge pixels have depth 0. A cell without any inner pixel therefore keeps a
            // `Depth` of 0 and ends up as a sliver.
            if (depth[x] == 0 || depth[x] < deepest[row[x]]) {
                continue;
            }
            Cell& cell = cells[row[x]];
            const auto offCentre = [&](int64_t atX, int64_t atY) {
                // Both sides are multiplied by the pixel count instead of dividing the sums. The
                // products need 64 bits: 2000 times 4 million pixels is 8 billion.
                return std::abs(atX * cell.PixelCount - cell.SumX) + std::abs(atY * cell.PixelCount - cell.SumY);
            };
            if (depth[x] > deepest[row[x]] || offCentre(x, y) < offCentre(cell.Place.DeepestX, cell.Place.DeepestY)) {
                deepest[row[x]] = depth[x];
                cell.Place.DeepestX = x;
                cell.Place.DeepestY = y;
                // The edge pixel itself counts as 1. In a long stripe 11 pixels wide the middle is
                // 5 steps from the edge, which gives 1 + 25 / 5 = 6, just enough for
                // `SmallestDepth`.
                cell.Place.Depth = 1 + 1.0 * depth[x] / DistancePerPixel;
            }
        }
    }
}

/// Grows the paintable cells from all sides at the same pace until no pixel under the ink is left.
void GrowUnderLines(Grid<uint32_t>& labels, const std::vector<Cell>& cells) {
    const int size = labels.Width;
    uint32_t* label = labels.Pixels.data();
    // At the edge of the image the pixel itself stands in for a missing neighbour. Both uses below
    // ignore it: a line pixel belongs to cell 0, which is not paintable, and a pixel in the front
    // already has a label.
    const auto forNeighbours = [size](int i, const auto& visit) {
        const int x = i % size;
        visit(x > 0 ? i - 1 : i);
        visit(x < size - 1 ? i + 1 : i);
        visit(i >= size ? i - size : i);
        visit(i < size * (size - 1) ? i + size : i);
    };
    std::vector<int> front;
    for (int i = 0; i < size * size; ++i) {
        if (label[i] == 0) {
            forNeighbours(i, [&](int other) {
                if (cells[label[other]].Paintable) {
                    front.push_back(other);
                }
            });
        }
    }
    // A breadth-first search: the queue grows while it is read, so it is walked by index, and the
    // cells advance ring by ring. Starting from all of them together makes them meet near the
    // middle of a line.
    for (size_t next = 0; next < front.size(); ++next) {
        const int from = front[next];
        forNeighbours(from, [&](int other) {
            if (label[other] == 0) {
                label[other] = label[from];
                front.push_back(other);
            }
        });
    }
}

/// Gives each sliver the area number of the neighbour it has most in common with. Slivers that touch only slivers
/// follow in later rounds.
void AdoptSlivers(const Drawing& drawing, const std::vector<Cell>& cells, const Borders& borders,
                  std::vector<uint32_t>& areaOfCell) {
    const auto paint = [&](uint32_t cell) { return drawing.Marks()[cells[cell].Place.Mark].Paint; };
    for (std::vector<uint32_t> before; before != areaOfCell;) {
        // Slivers look only at the state before this round, so the result does not depend on their
        // order. A number once given stays, which is why the rounds come to an end. A sliver with
        // no way to an area keeps 0.
        before = areaOfCell;
        for (uint32_t cell = 1; cell < cells.size(); ++cell) {
            if (before[cell] != 0 || !cells[cell].Paintable) {
                continue;
            }
            int best = 0;
            for (const auto [other, length] : borders[cell]) {
                if (before[other] == 0) {
                    continue;
                }
                // With equal paint a border of 10 pixels scores 200 and beats one of 150 pixels to
                // another colour. On a tie the lower cell number wins, as the map is sorted and
                // only a higher score replaces the best.
                const int score = length * (paint(other) == paint(cell) ? SameColourPreference : 1);
                if (score > best) {
                    best = score;
                    areaOfCell[cell] = before[other];
                }
            }
        }
    }
}

}  // namespace

AreaMap FindAreas(const Drawing& drawing, int size) {
    // The two renderings are independent, so one runs beside the other. The task refers to
    // `drawing` and `size`, and the future waits for it even if the other rendering throws.
    auto ink = std::async(std::launch::async, [&] { return RenderInk(drawing, size); });
    auto marks = RenderMarkNumbers(drawing, size);
    AreaMap map{ink.get(), {size, size}, std::move(marks)};

    Grid<uint32_t>& labels = map.AreaNumbers;  // holds cell numbers until the last step
    std::vector<Cell> cells = LabelCells(drawing, map, labels);
    FindDeepestPoints(labels, cells);
    GrowUnderLines(labels, cells);

    std::vector<uint32_t> areaOfCell(cells.size(), 0);
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        if (cells[cell].Paintable && cells[cell].Place.Depth >= SmallestDepth) {
            Area& area = map.Areas.emplace_back(cells[cell].Place);
            // The box starts inverted, with right and bottom at 0, so that the first run found
            // sets its left and top.
            area.Left = area.Top = size;
            areaOfCell[cell] = map.Areas.size();
        }
    }
    AdoptSlivers(drawing, cells, MeasureBorders(labels, cells.size() - 1), areaOfCell);

    for (int y = 0; y < size; ++y) {
        uint32_t* row = &labels.At(0, y);
        uint32_t* markRow = &map.MarkNumbers.At(0, y);
        for (int x = 0, end = 0; x < size; x = end) {
            const uint32_t cell = row[x];
            // Works on whole runs of one cell. The end is found before the run is overwritten,
            // because area numbers and cell numbers share the row.
            end = std::find_if(row + x, row + size, [cell](uint32_t other) { return other != cell; }) - row;
            std::fill(row + x, row + end, areaOfCell[cell]);
            if (areaOfCell[cell] == 0) {
                continue;
            }
            // Pixels that the cell gained under a line take over its cut-out, while ink shapes
            // keep their own number. An adopted sliver keeps the number of its own cut-out, not
            // that of the area it joined.
            std::replace_if(
                markRow + x, markRow + end,
                [&, own = cells[cell].Place.Mark + 1](uint32_t mark) {
                    return mark != own && !IsKind(drawing, mark, Drawing::Kind::Ink);
                },
                cells[cell].Place.Mark + 1);
            Area& area = map.Areas[areaOfCell[cell] - 1];
            area.Left = std::min(area.Left, x);
            area.Right = std::max(area.Right, end - 1);
            area.Top = std::min(area.Top, y);
            area.Bottom = y;
        }
    }
    return map;
}

Borders MeasureBorders(const Grid<uint32_t>& regions, size_t highestNumber) {
    Borders borders(highestNumber + 1);
    const auto meet = [&](uint32_t first, uint32_t second) {
        if (first != second && first != 0 && second != 0) {
            ++borders[first][second];
            ++borders[second][first];
        }
    };
    for (int y = 1; y < regions.Height; ++y) {
        const uint32_t* row = &regions.At(0, y);
        for (int x = 1; x < regions.Width; ++x) {
            // Looking only left and up meets each pair of pixels once, and starting at 1 makes
            // sure that both neighbours exist. The count is entered for both regions, so either
            // can be looked up.
            meet(row[x], row[x - 1]);
            meet(row[x], row[x - regions.Width]);
        }
    }
    return borders;
}

}  // namespace Velloran::Pictures
