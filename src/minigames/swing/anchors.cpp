/*
 * Keeps a list of anchors and ties a user's body to the nearest one through that anchor's joint.
 * Anchors enter the list in OnStart() and leave it in OnDestroy(), so that its raw pointers do not
 * outlive them. While a body is connected, OnLateFrame() redraws the line between the two.
 */
#include "minigames/swing/anchors.h"

#include "platform/physics/joints.h"
#include "platform/render/line_renderer.h"

namespace nuvi {

void AnchorComponent::OnStart() {
    m_anchor = Get<DistanceJoint2D>();
    m_lineRenderer = Get<LineRenderer>();
    // Comes last, since a listed anchor can be picked at once and AttachUser() needs the joint.
    AnchorSystem::GetInstance()->RegisterAnchor(*this);
}

void AnchorComponent::OnDestroy() {
    if (AnchorSystem::instance) AnchorSystem::instance->UnregisterAnchor(*this);
}

void AnchorComponent::AttachUser(const IAnchorUser& user) {
    m_anchor->connected = user.GetBody2D();
    if (m_lineRenderer) m_lineRenderer->SetEnabled(true);
}

bool AnchorComponent::IsAttachedToUser(const IAnchorUser& user) const {
    return m_anchor->connected == user.GetBody2D();
}

void AnchorComponent::DetachUser() {
    m_anchor->connected = {};
    if (m_lineRenderer) m_lineRenderer->SetEnabled(false);
}

void AnchorComponent::OnLateFrame() {
    if (!m_lineRenderer || !m_anchor->connected) return;
    m_lineRenderer->points = {Owner().Position(), m_anchor->connected->Owner().Position()};
}

void AnchorComponent::OnCollisionEnter(const Collision& collision) {
    if (collision.other->tag == "des") Owner().Destroy();
}

void AnchorSystem::AttachToNearestAnchor(const IAnchorUser& user) {
    const Vec2 place = user.GetBody2D()->Owner().Position();
    const auto nearest = std::ranges::min_element(m_anchorComponentList, {}, [place](const AnchorComponent* anchor) {
        return glm::distance(Vec2{anchor->Owner().Position()}, place);
    });
    // With no anchors the user stays free; of two equally near, the one registered first wins.
    if (nearest != m_anchorComponentList.end()) (*nearest)->AttachUser(user);
}

void AnchorSystem::Detach(const IAnchorUser& user) {
    // Searches from the newest and frees one anchor only, so a user has to detach before attaching
    // elsewhere, or an older rope would still hold.
    const auto held = std::find_if(m_anchorComponentList.rbegin(), m_anchorComponentList.rend(),
                                   [&](const AnchorComponent* anchor) { return anchor->IsAttachedToUser(user); });
    if (held != m_anchorComponentList.rend()) (*held)->DetachUser();
}

}  // namespace nuvi
