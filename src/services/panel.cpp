/*
 * Opens and closes panels by their active state and the `closing` mark of a canvas group, which
 * keeps a panel on its way out from counting as open.
 */
#include "services/panel.h"

#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"

namespace nuvi {

void OpenPanel(Ref<Object> panel) {
    // Off first, so that a panel that is already shown is switched on anew.
    panel->SetActive(false);
    panel->SetActive(true);
}

bool IsOpen(Ref<Object> panel) { return panel->ActiveSelf() && !panel->GetOrAdd<CanvasGroup>()->closing; }

void BeginClosing(Ref<Object> panel) {
    if (!panel->IsActive()) return;
    panel->GetOrAdd<CanvasGroup>()->closing = true;
    panel->Get<Animator>()->Play("Exit");
}

Sequence ClosePanel(Ref<Object> panel, Wait wait) {
    BeginClosing(panel);
    co_await wait;
    if (!panel->IsActive() || !IsOpen(panel)) panel->SetActive(false);
}

}  // namespace nuvi
