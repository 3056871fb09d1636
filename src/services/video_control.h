#pragma once

#include "platform/video/video_player.h"

namespace nuvi {

/// Shows a video on a panel over the house, with the game's sound muted.
class VideoControl : public Component {
public:
    static inline Ref<VideoControl> instance;
    static void Describe(Schema<VideoControl>& schema);

    Ref<Object> VideoPanel;
    /// The panel closes by itself unless this loops.
    Ref<VideoPlayer> Video;
    /// Read when the panel opens: the house is built again after every mini-game, and the clip took a sixth of that.
    OnDemand<VideoClip> Default;
    /// A cursor that follows the touch.
    bool ShowFinger = false;
    Ref<Object> Finger;

    void EDPanel(bool open);

    void OnCreate() override;
    void OnFrame() override;

private:
    Sequence Open();
    Sequence Close();

    SequenceId showing_{};
    SequenceId closing_{};
};

}  // namespace nuvi
