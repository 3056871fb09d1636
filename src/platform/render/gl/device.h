#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/program.h"

namespace nuvi::gl {

/// Turns draw lists into GL calls. All that GL holds has premultiplied alpha.
class Device {
public:
    /// The context must be current, and stay so.
    Device();

    void Draw(const DrawList& list);
    void CopyFrameToWindow(PixelRect viewport);
    Bitmap ReadFrame();
    Bitmap ReadTarget(const Texture& target);
    size_t TextureBytes() const { return context_->textureBytes; }

    /// Pixels ready to be sent to GL.
    struct Prepared {
        Bitmap pixels;
        bool opaque = false;
    };

private:
    void ReadAhead(const DrawList& list);
    TextureObject& Upload(const Texture& texture);
    MeshObject& Upload(const Mesh& mesh);
    Bitmap Read(const Texture& target);
    const Texture& TargetOf(const View& view);
    void BeginPass(const DrawList::Pass& pass, bool smooth);
    const Program& UseProgram(const DrawList::Batch& batch);
    void BindTexture(int unit, const Texture& texture);
    void BindPicture(int unit, GLint frame, const Sprite& picture);
    void ApplyState(const DrawList::Batch& batch, const Program& program);
    void DrawMesh(const DrawList::Batch& batch, const Program& program, const View& view);

    std::shared_ptr<Context> context_ = std::make_shared<Context>();
    std::shared_ptr<Texture> frame_;
    SmoothTarget smoothFrame_;
    MeshObject stream_;
    std::vector<uint32_t> indices_;
    std::unordered_map<const Texture*, Prepared> readAhead_;
    std::shared_ptr<const Shader> plainShader_;
    std::map<std::string, std::map<Features, Program>> programs_;
};

}  // namespace nuvi::gl
