#pragma once

#include "activities/care/grab.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// A thing that is dragged to where it is used. Once there it glides to its place of work; let go elsewhere, it flies
/// back.
class CarriedTool : public Component {
public:
    /// No tool is at work.
    static inline PerRun<bool> CanControl{true};
    static void Describe(Schema<CarriedTool>& schema) { NUVI_FIELDS(schema, zone, workPoint); }

    /// Its unit square is where the tool has arrived.
    Ref<Object> zone;
    Ref<Object> workPoint;

    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnFrame() override;

protected:
    virtual void Arrive() {}
    /// The finger has let go after it arrived.
    virtual void Work() {}

private:
    std::optional<Vec3> StartPos;
    Grab grab_;
    bool held_ = false;
    bool IsEnter = false;
    bool canBack = false;
};

}  // namespace nuvi
