#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace nuvi {

/// One bubble of the board: plain, a destroyer or a colour bomb.
class BubbleControl : public Component {
public:
    static void Describe(Schema<BubbleControl>& schema);

    /// The colour; of a special, the effect that shows when something else removes it.
    int What = 0;
    bool IsDestoyer = false;
    bool IsColorSelector = false;
    /// The extra moves that it carries.
    int HaveNumb = 0;
    /// In the current chain.
    bool Collected = false;
    /// A destroyer that was pressed: it removes what it touches.
    bool CanDestroy = false;
    /// Popped, and about to vanish.
    bool spent = false;

    bool IsPlain() const { return !IsDestoyer && !IsColorSelector; }
    /// Near enough for a chain.
    bool Links(const BubbleControl& other) const;
    /// Swollen and in front of the mask, or at rest.
    void Highlight(bool on);
    void DestoyerCollection();

    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace nuvi
