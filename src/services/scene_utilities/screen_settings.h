#pragma once

#include "platform/scene/component.h"
#include "platform/scene/run.h"

namespace nuvi {

class KeepScreenOn : public Component {
public:
    void OnStart() override { Screen::KeepAwake(true); }
    void OnQuit() override { Screen::KeepAwake(false); }
};

/// A marker with no behaviour: the loading screen sets the frame rate.
class FrameRateManager : public Component {};

}  // namespace nuvi
