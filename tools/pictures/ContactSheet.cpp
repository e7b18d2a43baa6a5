/*
 * Renders a list of pictures into two sheets of equal layout, one with bare line art and one with
 * finished colours, plus a line of notes for each. Every picture is drawn, split into areas and
 * grouped by colour, then painted at full layer size and shrunk into its tile. Several workers
 * share the list through an atomic counter. Each writes only the tile and the note of the index it
 * has claimed, so the sheets need no lock.
 */
#include "pictures/ContactSheet.h"

#include <atomic>
#include <future>

#include <fmt/format.h>

#include "pictures/packing/ColourGroups.h"
#include "pictures/packing/Packer.h"
#include "pictures/packing/Shading.h"

namespace Velloran::Pictures {
namespace {

constexpr int Gap = 8;
constexpr int WorkerCount = 4;

// Looks up each pixel's area number in a table of paints. Areas in no group stay white, so an
// empty `groups` yields the line art.
Image PaintFlat(const AreaMap& map, const std::vector<ColourGroup>& groups) {
    // Area numbers go up to Areas.size() inclusive, hence one entry more.
    std::vector<Colour> paints(map.Areas.size() + 1, {0xffffff});
    for (const ColourGroup& group : groups) {
        for (const uint32_t area : group.AreaNumbers) {
            paints[area] = group.Paint;
        }
    }
    // The copy holds area numbers at first; the loop reads each one before putting a colour in its
    // place.
    Image image = map.AreaNumbers;
    for (size_t i = 0; i < image.Pixels.size(); ++i) {
        const Colour paint = paints[image.Pixels[i]];
        // Ink is a coverage from 0 to 255, so soft line edges blend the paint with the ink colour.
        image.Pixels[i] = (map.Ink.Pixels[i] == 0 ? paint : Mix(paint, InkColour, map.Ink.Pixels[i] / 255.0)).Rgb;
    }
    return image;
}

// Each tile pixel is the mean of a block of factor * factor layer pixels, taken channel by
// channel. With a factor of 2, channel values 10, 20, 30 and 41 add up to 101 and give 25. The
// layer must be square, since the factor comes from its width alone.
void PasteShrunk(const Image& layer, Image& sheet, int left, int top, int size) {
    const int factor = layer.Width / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint32_t pixel = Opaque;
            for (const int shift : {0, 8, 16}) {
                uint32_t sum = 0;
                for (int i = 0; i < factor * factor; ++i) {
                    sum += layer.At(x * factor + i % factor, y * factor + i / factor) >> shift & 255;
                }
                pixel |= sum / (factor * factor) << shift;
            }
            sheet.At(left + x, top + y) = pixel;
        }
    }
}

}  // namespace

ContactSheet MakeContactSheet(const std::vector<Picture>& pictures, int columns, int tileSize) {
    const int count = static_cast<int>(pictures.size());
    const int pitch = tileSize + Gap;
    // The row count is rounded up: 10 pictures in 4 columns need (10 + 3) / 4 = 3 rows. With tiles
    // of 256 the pitch is 264, and the sheet measures 1064 by 800.
    const Image blank(columns * pitch + Gap, (count + columns - 1) / columns * pitch + Gap, Opaque | Silver.Rgb);
    ContactSheet sheet{blank, blank, std::vector<std::string>(count)};

    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only, and a worker that finishes
        // early simply takes the next picture.
        for (int i = next++; i < count; i = next++) {
            const Drawing drawing = pictures[i].MakeDrawing();
            const AreaMap map = FindAreas(drawing, LayerSize);
            const auto groups = GroupColours(drawing, map);
            const int left = Gap + i % columns * pitch;
            const int top = Gap + i / columns * pitch;
            PasteShrunk(PaintFlat(map, {}), sheet.LineArt, left, top, tileSize);
            PasteShrunk(pictures[i].IsColoured() ? PaintArtwork(drawing, map) : PaintFlat(map, groups), sheet.Finished,
                        left, top, tileSize);
            sheet.Notes[i] = fmt::format("{}: {} areas, {} colours{}", pictures[i].Uuid, map.Areas.size(),
                                         groups.size(), pictures[i].IsColoured() ? ", shaded" : "");
        }
    };
    // Declared after the sheet and the counter, which the workers use by reference. If an
    // exception leaves this function, the futures are destroyed first, and their destructors wait
    // for the threads.
    std::vector<std::future<void>> workers;
    while (workers.size() < WorkerCount) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (auto& worker : workers) {
        // Waits for the worker and rethrows whatever it threw.
        worker.get();
    }
    return sheet;
}

}  // namespace Velloran::Pictures
