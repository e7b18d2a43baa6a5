#pragma once

#include <functional>
#include <vector>

#include "pictures/drawing/Colour.h"
#include "pictures/drawing/Geometry.h"

namespace Velloran::Pictures {

/// A picture as outlined paper cut-outs laid one over the other. Whatever stays visible between the lines becomes an
/// area to paint. A plain value, usable on any thread.
class Drawing {
public:
    using Steps = std::function<void()>;

    enum class Kind {
        Paint,  // an outlined cut-out
        Ink,    // solid ink
        Glint,  // bare paper
        Line,
        BeginInside,
        EndInside
    };

    struct Mark {
        Kind What;
        Shape Outline;  // in sheet units; all contours wind the same way
        Colour Paint;
        double Weight = 1;  // of the line, relative to `LineWidth`
    };

    /// In sheet units. Intricate drawings want a finer line.
    double LineWidth = 0.3;

    void Fill(const Shape& shape, Colour colour);
    /// Fills the shape, then draws `inside` clipped to it.
    void Fill(const Shape& shape, Colour colour, const Steps& inside);
    void Line(const Path& path, double weight = 1);
    void Ink(const Shape& shape);
    /// A spot that stays white and needs no painting, such as the light in an eye.
    void Glint(const Shape& shape);

    /// Draws with the origin moved to `origin`, scaled and turned. A negative scale mirrors left and right.
    void At(Point origin, double scale, double angle, const Steps& steps);
    /// Draws something composed for a whole sheet so that the sheet's middle lands on `centre`.
    void Place(Point centre, double scale, double angle, const Steps& steps);
    /// Draws once as given and once mirrored in the sheet's vertical axis.
    void BothSides(const Steps& steps);
    /// Draws `count` times, turned evenly around `centre`, which is the origin meanwhile.
    void Around(Point centre, int count, double firstAngle, const std::function<void(int)>& steps);

    const std::vector<Mark>& Marks() const { return _marks; }

private:
    struct Frame {
        Point Origin;
        Point Right{1, 0};
        Point Down{0, 1};

        Point Direction(Point local) const { return Right * local.X + Down * local.Y; }
    };

    void Add(Kind kind, Shape shape, Colour colour, double weight = 1);

    Frame _frame;
    std::vector<Mark> _marks;
};

}  // namespace Velloran::Pictures
