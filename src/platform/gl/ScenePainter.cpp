/*
 * Draws a list's batches twice: the shadow casters into the shadow map, then everything into the
 * bound framebuffer. PaintShadows must come first in each frame, because it fills the map that the
 * lit programs read and also switches on the depth test that Paint relies on. Batches with a mesh
 * are drawn as instances from the mesh cache, and those without one as loose triangles through a
 * single refilled buffer.
 */
#include "platform/gl/ScenePainter.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/gl/SvgImage.h"

namespace platform {
namespace {

using namespace engine;

/// The shares of sun and sky that light an upward face in its own colour under the default daylight.
constexpr float SunShare = 0.54f;
constexpr float SkyShare = 0.77f;
/// Pictures are drawn to fit a square of this many pixels.
constexpr int TextureSize = 512;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

std::string LitDefines(Quality quality) {
    return quality == Quality::Hardware ? "#define LIT\n#define FINE_SHADOWS\n" : "#define LIT\n";
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Only an AssetError turns into the white texel; other exceptions pass through.
Bitmap PictureOrWhite(const std::string& asset) {
    try {
        if (!asset.empty()) return LoadSvg(asset, Vec2i(TextureSize));
    } catch (const AssetError& error) {
        log::Error("{}", error.what());
    }
    return {{1, 1}, {255, 255, 255, 255}};
}

}  // namespace

ScenePainter::ScenePainter(Quality quality)
    : _shadows(quality),
      _lit("mesh", LitDefines(quality)),
      _litTextured("mesh", LitDefines(quality) + "#define TEXTURED") {
    // Both must be bound before the attributes are described, as the layout records the buffer.
    // DrawTriangles then only replaces the buffer's contents.
    _sheetLayout.Bind();
    _sheetVertices.Bind();
    gl::FloatAttribute(0, 3, sizeof(SheetVertex), offsetof(SheetVertex, position));
    gl::FloatAttribute(1, 2, sizeof(SheetVertex), offsetof(SheetVertex, uv));
    gl::FloatAttribute(2, 4, sizeof(SheetVertex), offsetof(SheetVertex, color));
}

void ScenePainter::PaintShadows(const DrawList& list, DrawStats& stats) {
    _meshes.ForgetUnused();
    // The canvases of the last frame left culling and the depth test off, so the state is set
    // afresh.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    _shadows.Begin(list);
    for (const Batch& batch : list.batches) {
        if (!batch.castsShadows) continue;
        const MeshPtr& caster = batch.mesh->ShadowCaster() ? batch.mesh->ShadowCaster() : batch.mesh;
        if (caster->TriangleCount() > 0) DrawInstances(caster, batch, stats);
    }
}

void ScenePainter::Paint(const DrawList& list, DrawStats& stats) {
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetFrameUniforms(list);

    // Becomes true at the first batch on top and stays so. The narrowed depth range then holds for
    // every later batch, so those on top must come last in the list.
    bool onTop = false;
    for (const Batch& batch : list.batches) {
        // What is on top still hides its own parts, so it gets the nearest sliver of the depth buffer.
        if (batch.onTop && !std::exchange(onTop, true)) glDepthRangef(0, 0.002f);
        Switch(GL_BLEND, batch.blended);
        // Loose triangles are seen from both sides.
        Switch(GL_CULL_FACE, batch.mesh != nullptr);
        // Blended surfaces are tested against depth but do not write it, so they cannot hide what
        // is drawn after them.
        glDepthMask(!batch.blended);
        TextureNamed(batch.texture).Bind();
        if (batch.mesh) {
            const gl::Program& program = MeshProgramFor(batch);
            program.Use();
            program.Set("blended", batch.blended ? 1.0f : 0.0f);
            DrawInstances(batch.mesh, batch, stats);
        } else {
            DrawTriangles(batch, stats);
        }
    }
    // The depth range is global state, and the next shadow pass and the canvases need all of it.
    glDepthRangef(0, 1);
    glDepthMask(GL_TRUE);
}

void ScenePainter::SetFrameUniforms(const DrawList& list) {
    // Uniforms stay with their program, so setting them once a frame serves all the batches.
    for (const gl::Program* program : {&_lit, &_litTextured, &_unlit, &_unlitTextured, &_sheet}) {
        program->Use();
        program->Set("worldToClip", list.view.worldToClip);
    }

    const Daylight& light = list.daylight;
    const Vec3 toSun = -Normalized(light.direction);
    for (const gl::Program* program : {&_lit, &_litTextured}) {
        program->Use();
        program->Set("toSun", toSun);
        // Subtracting the view's direction adds the direction towards the viewer. It is taken as
        // the same for the whole scene, so one vector serves every point.
        program->Set("halfway", Normalized(toSun - list.view.forward));
        program->Set("sunColor", Rgb(light.color) * light.intensity * SunShare);
        program->Set("skyColor", Rgb(light.sky) * SkyShare);
        program->Set("groundColor", Rgb(light.ground) * SkyShare);
        program->Set("shadowStrength", light.shadowStrength);
        _shadows.Apply(*program);
    }
}

// One program serves the whole batch: instances with unlit at 1, 1 and 0.5 all go through a lit
// one. A batch without instances counts as unlit.
const gl::Program& ScenePainter::MeshProgramFor(const Batch& batch) const {
    const bool lit = std::ranges::any_of(batch.instances, [](const MeshInstance& one) { return one.unlit < 1; });
    if (batch.texture.empty()) return lit ? _lit : _unlit;
    return lit ? _litTextured : _unlitTextured;
}

const gl::Texture& ScenePainter::TextureNamed(const std::string& asset) {
    // The entry exists before the picture is loaded, so a failed file keeps its white texel and is
    // not tried again.
    const auto [entry, isNew] = _textures.try_emplace(asset);
    if (isNew) {
        Bitmap picture = PictureOrWhite(asset);
        // Must precede the upload: filtering and mipmaps would otherwise mix in the colours of
        // transparent texels. It also suits the blend function, which adds the source colour
        // unscaled.
        picture.Premultiply();
        entry->second.Upload(picture.size, picture.rgba.data(), {.mipmaps = true, .repeat = true});
    }
    return entry->second;
}

void ScenePainter::DrawInstances(const MeshPtr& mesh, const Batch& batch, DrawStats& stats) {
    const auto count = static_cast<GLsizei>(batch.instances.size());
    _meshes.Bind(mesh, batch);
    // Mirroring reverses the winding of the triangles, so the front side is swapped to keep
    // culling the back.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);  // Space is left-handed.
    glDrawElementsInstanced(GL_TRIANGLES, mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
    // A mesh of 12 triangles with 10 instances counts as one call and 120 triangles.
    stats.Count(mesh->TriangleCount() * count);
}

void ScenePainter::DrawTriangles(const Batch& batch, DrawStats& stats) {
    const auto count = static_cast<GLsizei>(batch.triangles.size());
    _sheet.Use();
    _sheetLayout.Bind();
    _sheetVertices.Upload(batch.triangles);
    glDrawArrays(GL_TRIANGLES, 0, count);
    stats.Count(count / 3);
}

}  // namespace platform
