#pragma once

#include "services/singleton.h"

namespace nuvi {

class DistanceJoint2D;
class LineRenderer;
class RigidBody2D;

/// Something that can hang from an anchor.
class IAnchorUser {
public:
    virtual ~IAnchorUser() = default;
    virtual Ref<RigidBody2D> GetBody2D() const = 0;
};

/// A point to swing from. Its joint is the rope, and its line, if it has one, draws that.
class AnchorComponent : public Component {
public:
    void AttachUser(const IAnchorUser& user);
    bool IsAttachedToUser(const IAnchorUser& user) const;
    void DetachUser();

    void OnStart() override;
    void OnLateFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

private:
    Ref<DistanceJoint2D> m_anchor;
    Ref<LineRenderer> m_lineRenderer;
};

/// Knows all anchors.
class AnchorSystem : public Singleton<AnchorSystem> {
public:
    void RegisterAnchor(AnchorComponent& anchor) { m_anchorComponentList.push_back(&anchor); }
    void UnregisterAnchor(AnchorComponent& anchor) { std::erase(m_anchorComponentList, &anchor); }
    void AttachToNearestAnchor(const IAnchorUser& user);
    /// Lets go of one anchor.
    void Detach(const IAnchorUser& user);

private:
    std::vector<AnchorComponent*> m_anchorComponentList;
};

}  // namespace nuvi
