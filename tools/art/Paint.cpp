/*
 * Builds pictures from signed distance functions. The shape builders return closures holding
 * copies of their arguments, and the combining ones merge distances with min and max. Paint
 * samples a shape at each pixel's centre, turns the distance into coverage and blends the colour
 * into a float buffer, so calls layer in order and a later fill lies over an earlier one. ToImage
 * reduces that buffer to bytes, which Save writes as a PNG.
 */
#include "tools/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Art {

namespace {

float Coverage(float distance) {
    // A distance of -0.5 or less covers the pixel fully, 0 covers half of it, and 0.5 or more
    // leaves it alone.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The floor on the divisor keeps a segment of no length from dividing by zero; h is then 0 and
    // the distance is to a.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

}  // namespace

Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    return [=](glm::vec2 p) {
        // q is measured from the corner of the box shrunk by the radius. With half size (10, 6)
        // and radius 2, the centre gives q = (-8, -4) and a distance of 0 - 4 - 2 = -6, the way to
        // the nearest side.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
               radius;
    };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Polygon(std::vector<glm::vec2> points) {
    return [pts = std::move(points)](glm::vec2 p) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included. An empty list
        // skips the loop and stays far outside.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
            const glm::vec2 a = pts[i], b = pts[j];
            // Each edge crossed to the right of p flips the side. The first test also rejects
            // level edges, so the division never meets b.y == a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -d : d;
    };
}

Shape Arc(glm::vec2 centre, float radius, float thickness, float a0, float a1) {
    const glm::vec2 e0 = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
    const glm::vec2 e1 = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        float angle = std::atan2(d.y, d.x);
        // atan2 gives -pi to pi, so the angle is lifted by whole turns to reach a0. For an arc
        // from 3 to 4, -2.5 becomes about 3.78 and counts as inside the sweep.
        while (angle < a0) {
            angle += 6.2831853f;
        }
        if (angle <= a1) {
            return std::abs(glm::length(d) - radius) - thickness * 0.5f;
        }
        // Beyond the sweep the nearer end point decides, which rounds the band's ends.
        return std::min(glm::length(p - e0), glm::length(p - e1)) - thickness * 0.5f;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Union(std::vector<Shape> shapes) {
    return [s = std::move(shapes)](glm::vec2 p) {
        float d = 1e9f;
        for (const Shape& shape : s) {
            d = std::min(d, shape(p));
        }
        return d;
    };
}

Shape Subtract(Shape from, Shape cut) {
    return [=](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first outer point at the top, as y grows downward.
        const float a = rotation - 1.5707963f + static_cast<float>(i) * 3.1415926f / points;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(pts));
}

Paint::Paint(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), glm::vec4(0)) {}

void Paint::Blend(int x, int y, glm::vec4 color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0.0f) {
        return;
    }
    glm::vec4& dst = pixels_[static_cast<size_t>(y * width_ + x)];
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) {
        return;
    }
    // Dividing by outA keeps the colour straight: white at half coverage on an empty pixel stays
    // white with alpha 0.5 instead of turning grey.
    const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = glm::vec4(rgb, outA);
}

void Paint::Fill(const Shape& shape, glm::vec4 color) {
    FillGradient(shape, color, color, 0.0f, 1.0f);
}

void Paint::FillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
    for (int y = 0; y < height_; ++y) {
        // Rows outside y0..y1 take the nearer end colour; the floor avoids dividing by zero when
        // both are equal.
        const float t = std::clamp((y + 0.5f - y0) / std::max(y1 - y0, 1e-3f), 0.0f, 1.0f);
        const glm::vec4 c = glm::mix(top, bottom, t);
        for (int x = 0; x < width_; ++x) {
            const float cover = Coverage(shape(glm::vec2(x + 0.5f, y + 0.5f)));
            Blend(x, y, c, cover);
        }
    }
}

void Paint::Outline(const Shape& shape, float width, glm::vec4 color) {
    Fill(
        [&](glm::vec2 p) {
            const float d = shape(p);
            // With width 3, a depth of 1 gives max(-1, -2) = -1 and is painted, while a depth of 5
            // gives max(-5, 2) = 2 and is not.
            return std::max(d, -d - width);
        },
        color);
}

void Paint::Icon(const Shape& shape, glm::vec4 color, float outline) {
    const glm::vec4 dark = glm::vec4(glm::vec3(color) * 0.25f, 1.0f);
    // The outline lies outside the shape so thin parts keep their fill.
    Fill([&](glm::vec2 p) { return shape(p) - outline; }, dark);
    Fill(shape, Shade(color, 0.78f));
    // The lit half: upper left of a diagonal through the middle.
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // The factor is 1 / sqrt(2), which turns x + y into a true distance in pixels, so the diagonal
    // is smoothed like other edges.
    Fill(Intersect(shape, [=](glm::vec2 p) { return (p.x + p.y - (w + h) * 0.5f) * 0.7071f; }),
         color);
    Fill(Intersect(shape, Circle({w * 0.32f, h * 0.28f}, w * 0.16f)),
         glm::vec4(1.0f, 1.0f, 1.0f, 0.18f));
}

Engine::RgbaImage Paint::ToImage() const {
    Engine::RgbaImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Blending does not limit the channels, so they are clamped here to fit a byte.
        const glm::vec4 c = glm::clamp(pixels_[i], glm::vec4(0.0f), glm::vec4(1.0f));
        for (int k = 0; k < 4; ++k) {
            image.pixels[i * 4 + static_cast<size_t>(k)] =
                static_cast<uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
    return image;
}

bool Save(const Paint& paint, const std::string& root, const std::string& address,
          std::string& error) {
    const std::filesystem::path file = std::filesystem::path(root) / address;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot make " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    return Engine::WritePng(file, paint.ToImage(), error);
}

glm::vec4 Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

glm::vec4 Shade(glm::vec4 color, float factor) {
    return glm::vec4(glm::clamp(glm::vec3(color) * factor, 0.0f, 1.0f), color.a);
}

}  // namespace Art
