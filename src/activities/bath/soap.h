#pragma once

#include "activities/bath/bath_tool.h"
#include "services/sound/audio_scriptable.h"

namespace nuvi {

class SpriteRenderer;

/// The soap. Its object is named "Soap".
class DragSoap : public BathTool {
public:
    static void Describe(Schema<DragSoap>& schema);

    Ref<SpriteRenderer> Shadow;
    SourcePool AudioSrcs;

    void PlayBubble();

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnFrame() override;
};

/// One puff of foam on Nuvi: it grows where the soap touches it, and falls away under water.
class Bubble : public Component {
public:
    static void Describe(Schema<Bubble>&) {}

    bool IsShown() const { return state_ != State::Hidden; }
    /// Where there is no foam, nothing is left to touch.
    void SoapMouseUp();
    void ClickOnBubble();
    void BackToNormal();

    void OnStart() override;
    void OnTriggerEnter(Ref<Object> other) override;
    void OnPointerUp() override;
    void OnFrame() override;

private:
    enum class State { Hidden, Foamed, Washing };

    State state_ = State::Hidden;
    Vec3 currectScale{1};
    Vec3 StartPos{0};
    /// Where it falls toward.
    Vec3 NewPosition{0};
};

/// Removes the shower's drops that reach it.
class DestroyWaterDrops : public Component {
public:
    static void Describe(Schema<DestroyWaterDrops>&) {}

    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
