/*
 * Turns a draw list into GL calls, command by command in list order, so later commands paint over
 * earlier ones. Creation builds one program, three buffers and a white pixel; each submit then
 * uploads the whole vertex and index arrays once and lets the commands pick ranges out of them.
 * Clears and opaque fills go through glClear, blended fills and triangles through the program. The
 * scissor test, the bound array buffer and the blend switch are GL state shared between commands,
 * so each case sets or restores what the next one relies on.
 */
#include "engine/backend/web/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/backend/web/GlTextures.h"

namespace Engine::WebDetail {

namespace {

// Positions arrive in pixels from the top left, and GL wants -1..1 with y upward, hence the minus
// on y. With a view of 800 x 600, pixel (200, 0) becomes (-0.5, -1) and leaves as (-0.5, 1), on
// the top edge.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec2 viewSize;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    vColor = color;
    vUv = uv;
    vec2 ndc = position / viewSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_FragColor = vColor * texture2D(picture, vUv);
}
)";

// Returns 0 on failure with the compiler's log in `error`, cut to 511 characters; on success
// `error` is left alone.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = std::string("cannot build a shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The vertex layout, from `base` bytes into the bound buffer.
void Attributes(size_t base) {
    // With a buffer bound, GL reads the pointer argument as a byte offset into it, so the offset
    // is dressed up as a pointer. The calls record the buffer bound at that moment, so bind first.
    const auto at = [&](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Draw::DrawVertex),
                          at(offsetof(Draw::DrawVertex, position)));
    // GL_TRUE scales the bytes 0..255 to 0..1 for the shader: 255 arrives as 1.0, 51 as 0.2.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Draw::DrawVertex),
                          at(offsetof(Draw::DrawVertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Draw::DrawVertex),
                          at(offsetof(Draw::DrawVertex, uv)));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlTextures& textures, std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer(textures));
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    // The fragment shader is tried only after the vertex shader built, so one test of `fs` covers
    // both and `error` keeps the first reason.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) {
        return nullptr;
    }
    r->program_ = glCreateProgram();
    glAttachShader(r->program_, vs);
    glAttachShader(r->program_, fs);
    // Fixes the locations that Attributes and Submit use by number. Bindings take effect at link
    // time, so they must come before glLinkProgram.
    glBindAttribLocation(r->program_, 0, "position");
    glBindAttribLocation(r->program_, 1, "color");
    glBindAttribLocation(r->program_, 2, "uv");
    glLinkProgram(r->program_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(r->program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "cannot link the drawing program";
        // Dropping `r` runs the destructor, which deletes the program; the buffer names are still
        // 0, which GL ignores.
        return nullptr;
    }
    r->viewSize_ = glGetUniformLocation(r->program_, "viewSize");
    r->sampler_ = glGetUniformLocation(r->program_, "picture");
    glGenBuffers(1, &r->vertexBuffer_);
    glGenBuffers(1, &r->indexBuffer_);
    glGenBuffers(1, &r->fillBuffer_);
    // Untextured triangles sample one white pixel.
    const uint8_t white[4] = {255, 255, 255, 255};
    r->white_ = textures.Get(textures.Add(white, 1, 1));
    return r;
}

// Needs the context the objects were made in. The white texture is not deleted here, because it
// was added to GlTextures, which owns it.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &fillBuffer_);
    glDeleteProgram(program_);
}

void GlRenderer::Submit(const Draw::DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    glUseProgram(program_);
    glUniform2f(viewSize_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);

    const std::vector<Draw::DrawVertex>& vertices = list.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The arrays are replaced whole on each submit, so nothing drawn from an earlier list can be
    // referred to by this one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
                 vertices.data(), GL_STREAM_DRAW);
    // WebGL 1 indexes with 16 bits: each command's indices count from its own first vertex.
    std::vector<uint16_t> indices(list.Indices().begin(), list.Indices().end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The colour and the coverage blend as the native renderer's "blend" mode.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // In a view 600 high, a rectangle with y 10 and h 50 starts at row 600 - 60 = 540. Negative
    // sizes are raised to 0, since glScissor rejects them with an error and would keep the
    // previous rectangle.
    auto scissor = [&](const Draw::PixelRect& r) {
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom.
        glScissor(r.x, height - (r.y + r.h), std::max(0, r.w), std::max(0, r.h));
    };
    for (const Draw::DrawCommand& c : list.Commands()) {
        switch (c.kind) {
            case Draw::DrawCommand::Kind::Clear:
                // glClear obeys the scissor, so one left on by an earlier command would limit the
                // clear to its rectangle.
                glDisable(GL_SCISSOR_TEST);
                glClearColor(c.color.r / 255.0f, c.color.g / 255.0f, c.color.b / 255.0f,
                             c.color.a / 255.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            case Draw::DrawCommand::Kind::Fill: {
                Draw::PixelRect r = c.rect;
                if (c.clipped) {
                    // The overlap of rectangle and clip: x 10, w 100 against clip x 50, w 100
                    // gives x0 = 50, x1 = min(110, 150) = 110, so w = 60. Without overlap the size
                    // comes out zero or negative and the command is skipped below.
                    const int x0 = std::max(r.x, c.clip.x), y0 = std::max(r.y, c.clip.y);
                    const int x1 = std::min(r.x + r.w, c.clip.x + c.clip.w);
                    const int y1 = std::min(r.y + r.h, c.clip.y + c.clip.h);
                    r = Draw::PixelRect{x0, y0, x1 - x0, y1 - y0};
                }
                if (r.w <= 0 || r.h <= 0) {
                    break;
                }
                scissor(r);
                // An opaque fill is a clear held inside the scissor: it replaces colour and alpha
                // without touching buffers or the program.
                if (!c.blend) {
                    glClearColor(c.color.r / 255.0f, c.color.g / 255.0f, c.color.b / 255.0f,
                                 c.color.a / 255.0f);
                    glClear(GL_COLOR_BUFFER_BIT);
                    break;
                }
                // Blended: two white triangles over the rectangle, in its own small buffer.
                Draw::DrawVertex quad[6];
                const glm::vec2 corners[4] = {
                    {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
                // Both triangles share the diagonal from the top left to the bottom right corner.
                const int order[6] = {0, 1, 2, 0, 2, 3};
                for (int k = 0; k < 6; ++k) {
                    quad[k].position = corners[order[k]];
                    quad[k].color[0] = c.color.r;
                    quad[k].color[1] = c.color.g;
                    quad[k].color[2] = c.color.b;
                    quad[k].color[3] = c.color.a;
                }
                glBindBuffer(GL_ARRAY_BUFFER, fillBuffer_);
                glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
                Attributes(0);
                glBindTexture(GL_TEXTURE_2D, white_);
                glEnable(GL_BLEND);
                glDrawArrays(GL_TRIANGLES, 0, 6);
                glDisable(GL_BLEND);
                // Triangles commands point their attributes into whichever array buffer is bound,
                // so the frame's vertices must be bound again.
                glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
                break;
            }
            case Draw::DrawCommand::Kind::Triangles: {
                if (c.clipped) {
                    if (c.clip.w <= 0 || c.clip.h <= 0) {
                        break;
                    }
                    scissor(c.clip);
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
                // Id 0, and an id that GlTextures no longer knows, both end up on the white pixel,
                // which leaves the plain vertex colour.
                const GLuint texture = c.texture ? textures_.Get(c.texture) : 0;
                glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
                glEnable(GL_BLEND);
                // Moving the attribute base to the command's first vertex is what lets its 16-bit
                // indices start at 0, even when that vertex lies beyond 65535 in the buffer.
                Attributes(static_cast<size_t>(c.firstVertex) * sizeof(Draw::DrawVertex));
                if (c.indexCount > 0) {
                    // The last argument is a byte offset into the index buffer, two bytes per
                    // index: firstIndex 30 starts at byte 60.
                    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount),
                                   GL_UNSIGNED_SHORT,
                                   reinterpret_cast<const void*>(size_t{c.firstIndex} * 2));
                } else {
                    // Starts at 0, not at firstVertex, because the attribute base already includes
                    // it.
                    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(c.vertexCount));
                }
                glDisable(GL_BLEND);
                break;
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::WebDetail
