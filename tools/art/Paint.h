#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/RgbaImage.h"

namespace Art {

// A signed distance in pixels: negative inside the shape, positive outside.
using Shape = std::function<float(glm::vec2)>;

// Shapes in picture pixels (x right, y down).
Shape Circle(glm::vec2 centre, float radius);
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
// A thick line from a to b with round ends.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon (winding either way).
Shape Polygon(std::vector<glm::vec2> points);
// An arc of a circle as a band `thickness` wide, from angle a0 to a1 (radians, 0 = right,
// growing clockwise on screen).
Shape Arc(glm::vec2 centre, float radius, float thickness, float a0, float a1);
Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// A star of `points` points.
Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation = 0.0f);

// A picture being painted, in straight (not premultiplied) colour with 0..1 channels.
class Paint {
  public:
    Paint(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Lays a colour over the picture where the shape is, edges smoothed over one pixel.
    void Fill(const Shape& shape, glm::vec4 color);
    // The same with a vertical gradient: `top` at y0, `bottom` at y1.
    void FillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom, float y0, float y1);
    // A band `width` pixels wide along the shape's edge, inside it.
    void Outline(const Shape& shape, float width, glm::vec4 color);
    // The icon look: a dark outline, the fill in two tones (light on the upper left, the base
    // colour below a diagonal) and a soft highlight.
    void Icon(const Shape& shape, glm::vec4 color, float outline = 5.0f);

    Engine::RgbaImage ToImage() const;

  private:
    void Blend(int x, int y, glm::vec4 color, float coverage);
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

// Writes the picture under `root`, making its folder; false with the reason on failure.
bool Save(const Paint& paint, const std::string& root, const std::string& address,
          std::string& error);

glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);
glm::vec4 Shade(glm::vec4 color, float factor);

}  // namespace Art
