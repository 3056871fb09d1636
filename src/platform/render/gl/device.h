#pragma once

#include <chrono>
#include <future>
#include <map>
#include <optional>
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

    void Draw(const DrawList& list, UnreadPages pages = UnreadPages::Wait);
    /// Whether the last draw left the frame as it stood, for pages still being read.
    bool FrameHeld() const { return holdingSince_.has_value(); }
    void CopyFrameToWindow(PixelRect viewport);
    Bitmap ReadFrame();
    Bitmap ReadTarget(const Texture& target);
    size_t TextureBytes() const { return context_->textureBytes; }
    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls_; }

    /// Pixels ready to be sent to GL.
    struct Prepared {
        Bitmap pixels;
        bool opaque = false;
    };

private:
    /// Gives false when the frame is to stand as it is, for pages that are not yet read.
    bool ReadAhead(const DrawList& list, UnreadPages pages);
    TextureObject& Upload(const Texture& texture);
    MeshObject& Upload(const Mesh& mesh);
    Bitmap Read(const Texture& target);
    const Texture& TargetOf(const View& view);
    /// The first batch to the screen that is seen: the last that covers it, or else the first.
    size_t FirstShownBatch(const DrawList& list);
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
    /// A page being read on another thread, until it is sent to GL.
    struct Reading {
        std::filesystem::path file;
        int halvings = 0;
        std::future<std::optional<Prepared>> pixels;
    };
    std::unordered_map<const Texture*, Reading> reading_;
    std::optional<std::chrono::steady_clock::time_point> holdingSince_;
    int drawCalls_ = 0;
    std::shared_ptr<const Shader> plainShader_;
    std::map<std::string, std::map<Features, Program>> programs_;
};

}  // namespace nuvi::gl
