#pragma once

#include "platform/scene/component.h"

namespace nuvi {

/// Shows a panel afresh; its animator begins with "Enter".
void OpenPanel(Ref<Object> panel);
/// Shown, and not on its way out.
bool IsOpen(Ref<Object> panel);
/// Plays "Exit". From then on the panel takes no presses, so nothing on it can be paid for twice.
void BeginClosing(Ref<Object> panel);
/// `BeginClosing`, the wait, and then the panel is hidden, unless it was opened again meanwhile.
Sequence ClosePanel(Ref<Object> panel, Wait wait);

}  // namespace nuvi
