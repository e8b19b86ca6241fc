/*
 * Builds one GLSL ES program for a pair of effect and paint, and sets its uniforms before a draw.
 * The fragment shader is joined from text: a shared head, a line that starts `colour` from the
 * tint, the picture or both, then the effect's lines that alter it. Effects take their numbers
 * from the same two vec4 uniforms, `first` and `second`, whose meaning depends on the shader. The
 * constructor needs a current context and throws if linking fails; use() leaves the program bound
 * for the draw call that follows.
 */
#include "engine/graphics/gles/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tt {
namespace {

// Targets are drawn top row first, so gl_FragCoord and texture places both count from the top left corner.
constexpr const char* vertex_source = R"(#version 300 es
    layout(location = 0) in vec2 place;
    layout(location = 1) in vec2 texture_place;
    layout(location = 2) in vec4 colour;
    uniform vec2 to_clip;
    out vec2 uv;
    out vec4 tint;
    void main() {
        gl_Position = vec4(place * to_clip - 1.0, 0.0, 1.0);
        uv = texture_place;
        tint = colour;
    })";

// GLSL wants `#version` before anything else, so this must stay at the front of the joined source.
constexpr const char* fragment_head = R"(#version 300 es
    precision highp float;
    uniform vec4 first, second;
    in vec2 uv;
    in vec4 tint;
    out vec4 result;
)";

// Each changes `colour`, which is premultiplied.
const char* effect_source(Shader shader) {
    switch (shader) {
        case Shader::plain: return "";
        case Shader::flat_colour: return "colour = first * colour.a;";
        case Shader::desaturate: return "colour.rgb = vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114)));";
        // The threshold scales with alpha because the colour is premultiplied: at alpha 0.5 the
        // brightest channel has to reach 0.01, not 0.02.
        case Shader::cut_black: return "colour *= step(0.02 * colour.a, max(colour.r, max(colour.g, colour.b)));";
        case Shader::soft_clip:  // first: centre and half size; second: 1 / border
            // With centre 100, half width 50 and border 10, x = 145 gives (50 - 45) / 10 = 0.5.
            // The axes multiply, so corners fade faster than sides.
            return R"(vec2 inside = clamp((first.zw - abs(gl_FragCoord.xy - first.xy)) * second.xy, 0.0, 1.0);
                      colour *= inside.x * inside.y;)";
        case Shader::sector_clip:  // first: centre, start and extent in turns
            // fract() lets a sector run across the right: with start 0.9 and extent 0.2, a ray at
            // 0.05 gives fract(-0.85) = 0.15 and is drawn.
            return R"(vec2 ray = gl_FragCoord.xy - first.xy;
                      colour *= float(fract(atan(ray.y, ray.x) / 6.2831853 - first.z) < first.w);)";
        case Shader::mask:  // first: the mask's corner and 1 / size; second: opacity where bare and where painted
            // Outside the mask the comparison gives 0, so those pixels count as bare instead of
            // repeating the mask's edge.
            return R"(vec2 at = (gl_FragCoord.xy - first.xy) * first.zw;
                      float paint = texture(mask, at).a * float(at == clamp(at, 0.0, 1.0));
                      colour *= mix(second.x, second.y, paint);)";
        case Shader::blur:  // first: the step between taps, in texels
            return R"(vec2 step = first.xy / vec2(textureSize(picture, 0));
                      colour = colour * 0.4 + (texture(picture, uv - step) + texture(picture, uv + step)) * 0.3;)";
    }
    return "";
}

const char* paint_source(Paint paint) {
    switch (paint) {
        case Paint::tint: return "vec4 colour = tint;";
        case Paint::picture: return "vec4 colour = texture(picture, uv);";
        case Paint::tinted_picture: return "vec4 colour = texture(picture, uv) * tint;";
    }
    return "";
}

std::string fragment_source(Shader shader, Paint paint) {
    // A highp sampler opens the software renderer's fast path, on which Mesa 22 takes `uv` for `tint`.
    const char* precision = paint == Paint::picture ? "highp" : "lowp";
    return fmt::format("{} uniform {} sampler2D picture, mask; void main() {{ {} {} result = colour; }}", fragment_head,
                       precision, paint_source(paint), effect_source(shader));
}

// A compile error is not looked at here; it makes the link fail, which the constructor reports.
// The deleted shader lives on until the program it is attached to goes.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Program::Program(Shader shader, Paint paint) : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertex_source);
    attach(id_, GL_FRAGMENT_SHADER, fragment_source(shader, paint).c_str());
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 200> reason{};
        glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
        // The destructor does not run when a constructor throws, so the program is freed here.
        glDeleteProgram(id_);
        std::ranges::replace(reason, '\n', ' ');
        throw std::runtime_error(std::string("no usable OpenGL ES 3: a shader was refused: ") + reason.data());
    }
    to_clip_ = glGetUniformLocation(id_, "to_clip");
    first_ = glGetUniformLocation(id_, "first");
    second_ = glGetUniformLocation(id_, "second");
    // glUniform1i acts on the program in use. The picture's sampler needs no such call, since
    // samplers start at unit 0.
    glUseProgram(id_);
    glUniform1i(glGetUniformLocation(id_, "mask"), 1);
}

Program::~Program() { glDeleteProgram(id_); }

void Program::use(const Effect& effect, PixelSize target) const {
    glUseProgram(id_);
    // Maps pixels to the range -1 to 1: on a target 800 wide, x = 400 becomes 400 * 0.0025 - 1 =
    // 0.
    glUniform2f(to_clip_, 2.0F / static_cast<float>(target.width), 2.0F / static_cast<float>(target.height));
    glUniform4fv(first_, 1, effect.first.data());
    glUniform4fv(second_, 1, effect.second.data());
}

}  // namespace tt
