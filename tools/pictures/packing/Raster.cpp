/*
 * Draws a drawing with Cairo, as line coverage, as cut-out numbers or as a picture. `Canvas`
 * scales sheet units to pixels and writes straight into a grid. The marks are drawn in their
 * order, so later ones cover earlier ones, and the marks that begin and end an inside must come in
 * pairs. The pictures are made in two layers: white or the filled cut-outs first, then the result
 * of `RenderInk` blended over them.
 */
#include "pictures/packing/Raster.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <cairo-ft.h>
#include <cairo.h>

namespace Velloran::Pictures {
namespace {

using Kind = Drawing::Kind;

constexpr double ThinnestLinePixels = 1.1;

/// A Cairo context that draws straight into a grid.
class Canvas {
public:
    // One-byte pixels become pure coverage, others ARGB. Cairo accepts only strides divisible by
    // 4, so a coverage grid needs a width divisible by 4. The grid must outlive the canvas and
    // keep its size, since its memory is used directly.
    template <typename Pixel>
    explicit Canvas(Grid<Pixel>& target)
        : _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.Pixels.data()),
                                                       sizeof(Pixel) == 1 ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32,
                                                       target.Width, target.Height, target.Width * sizeof(Pixel)),
                   cairo_surface_destroy),
          _context(cairo_create(_surface.get()), cairo_destroy),
          _pixelsPerUnit(target.Width / SheetSize) {
        cairo_set_line_join(*this, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(*this, CAIRO_LINE_CAP_ROUND);
    }

    operator cairo_t*() const { return _context.get(); }

    void Use(Colour colour) {
        cairo_set_source_rgb(*this, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    }

    void Fill(const Shape& shape) {
        Trace(shape, true);
        cairo_fill(*this);
    }

    // Takes away ink in proportion to how far the shape covers a pixel, then returns to normal
    // drawing for the calls that follow.
    void Erase(const Shape& shape) {
        cairo_set_operator(*this, CAIRO_OPERATOR_DEST_OUT);
        Fill(shape);
        cairo_set_operator(*this, CAIRO_OPERATOR_OVER);
    }

    void Stroke(const Shape& shape, double width, bool closed = true) {
        Trace(shape, closed);
        cairo_set_line_width(*this, std::max(width * _pixelsPerUnit, ThinnestLinePixels));
        cairo_stroke(*this);
    }

    // Clips nest, each narrowing the one before. `EndClip` also brings back the colour and line
    // width from before this call, so whoever draws next must set its own.
    void BeginClip(const Shape& shape) {
        cairo_save(*this);
        Trace(shape, true);
        cairo_clip(*this);
    }

    void EndClip() { cairo_restore(*this); }

private:
    void Trace(const Shape& shape, bool closed) {
        for (const Path& contour : shape.Contours) {
            // Without this a contour would be joined to the end of the one before. After it, the
            // first `cairo_line_to` only sets the starting point.
            cairo_new_sub_path(*this);
            for (const Point point : contour) {
                cairo_line_to(*this, point.X * _pixelsPerUnit, point.Y * _pixelsPerUnit);
            }
            if (closed) {
                cairo_close_path(*this);
            }
        }
    }

    // Declared before the context, which is created from it and is destroyed first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
    double _pixelsPerUnit;
};

/// Fills every cut-out in the colour that `colourOf` gives for its index.
void FillMarks(Canvas& canvas, const Drawing& drawing, const std::function<Colour(uint32_t)>& colourOf) {
    // Line marks are left out, as they enclose nothing; they show only in the ink.
    for (uint32_t index = 0; index < drawing.Marks().size(); ++index) {
        const Drawing::Mark& mark = drawing.Marks()[index];
        if (mark.What == Kind::BeginInside) {
            canvas.BeginClip(mark.Outline);
        } else if (mark.What == Kind::EndInside) {
            canvas.EndClip();
        } else if (mark.What != Kind::Line) {
            canvas.Use(colourOf(index));
            canvas.Fill(mark.Outline);
        }
    }
}

Image WithInk(Image image, const Drawing& drawing) {
    // The ink is rendered as a square of the image's width, so the image must be square too.
    const Coverage ink = RenderInk(drawing, image.Width);
    for (size_t i = 0; i < image.Pixels.size(); ++i) {
        if (ink.Pixels[i] != 0) {
            // Coverage becomes a share from 0 to 1, so 51 counts as 0.2. The alpha bits are taken
            // off for the mixing and put back afterwards.
            image.Pixels[i] = Opaque | Mix({image.Pixels[i] & ~Opaque}, InkColour, ink.Pixels[i] / 255.0).Rgb;
        }
    }
    return image;
}

/// A font file opened with a FreeType instance of its own, since those must not be shared between threads.
struct FontFile {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;

    // Closes the face as well, since it belongs to the library instance.
    ~FontFile() { FT_Done_FreeType(Library); }
};

}  // namespace

Coverage RenderInk(const Drawing& drawing, int size) {
    Coverage ink(size, size);
    Canvas canvas(ink);
    for (const Drawing::Mark& mark : drawing.Marks()) {
        const double width = drawing.LineWidth * mark.Weight;
        const bool isUnion = mark.Outline.Contours.size() > 1;
        switch (mark.What) {
            case Kind::Paint:
                // A union keeps the outer half of a double line, which leaves no trace of the contours within it.
                if (isUnion) {
                    // With a width of 4 this draws 8, and erasing the inside leaves the 4 outside
                    // the union. The stroke therefore has to come before the erasing.
                    canvas.Stroke(mark.Outline, 2 * width);
                }
                // Removes the lines of everything that this cut-out covers. A single contour is
                // stroked only afterwards, or the inner half of its line would be lost.
                canvas.Erase(mark.Outline);
                if (!isUnion) {
                    canvas.Stroke(mark.Outline, width);
                }
                break;
            case Kind::Ink:
                canvas.Fill(mark.Outline);
                break;
            case Kind::Glint:
                canvas.Erase(mark.Outline);
                break;
            case Kind::Line:
                canvas.Stroke(mark.Outline, width, false);
                break;
            case Kind::BeginInside:
                canvas.BeginClip(mark.Outline);
                break;
            case Kind::EndInside:
                canvas.EndClip();
                // Cut-outs drawn inside may have erased the inner half of the surrounding line, so
                // it is drawn again. The clip must be gone by then, or the outer half would be
                // missing.
                if (!isUnion) {
                    canvas.Stroke(mark.Outline, width);
                }
                break;
        }
    }
    return ink;
}

Grid<uint32_t> RenderMarkNumbers(const Drawing& drawing, int size) {
    Grid<uint32_t> numbers(size, size, Opaque);
    {
        Canvas canvas(numbers);
        // A blended edge pixel would hold a number that belongs to neither cut-out.
        cairo_set_antialias(canvas, CAIRO_ANTIALIAS_NONE);
        // The number is carried as a colour: index 299 becomes 300, which is green 1 and blue 44.
        // Pixels that no mark covers stay 0.
        FillMarks(canvas, drawing, [](uint32_t index) { return Colour{index + 1}; });
    }
    for (uint32_t& number : numbers.Pixels) {
        number &= ~Opaque;
    }
    return numbers;
}

Image RenderLineArt(const Drawing& drawing, int size) {
    return WithInk(Image(size, size, 0xffffffff), drawing);
}

Image RenderFinished(const Drawing& drawing, int size) {
    Image image(size, size, 0xffffffff);
    {
        // The block ends the canvas before the pixels are used again.
        Canvas canvas(image);
        FillMarks(canvas, drawing, [&](uint32_t index) { return drawing.Marks()[index].Paint; });
    }
    return WithInk(std::move(image), drawing);
}

void Letter(Image& image, const std::string& text, const std::filesystem::path& font, double size, Point baseline,
            Colour colour) {
    auto file = std::make_unique<FontFile>();
    if (FT_Init_FreeType(&file->Library) != 0 || FT_New_Face(file->Library, font.c_str(), 0, &file->Face) != 0) {
        throw std::runtime_error("Cannot read the font " + font.string());
    }
    const std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> face(
        cairo_ft_font_face_create_for_ft_face(file->Face, FT_LOAD_NO_HINTING), cairo_font_face_destroy);
    // Cairo caches fonts, so it decides when the file may be closed.
    static const cairo_user_data_key_t owner{};
    // From here on the face owns the font file, and the address of `owner` serves as the key for
    // it.
    cairo_font_face_set_user_data(face.get(), &owner, file.release(),
                                  [](void* owned) { delete static_cast<FontFile*>(owned); });

    Canvas canvas(image);
    canvas.Use(colour);
    cairo_set_font_face(canvas, face.get());
    cairo_set_font_size(canvas, size);
    // Unlike shapes, the text is placed and sized in pixels of the image, not in sheet units.
    cairo_move_to(canvas, baseline.X, baseline.Y);
    cairo_show_text(canvas, text.c_str());
}

}  // namespace Velloran::Pictures
