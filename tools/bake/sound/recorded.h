#pragma once

#include "bake/sound/layer.h"

namespace nuvi::bake {

/// A sound that is not made here: a recording that a package installs (`recording`, its file under the system's
/// shared data), or words said by the speech synthesiser's voice (`say`). Played at the layer's rate, from its
/// `from` seconds on, for at most its seconds.
Signal Recorded(const Layer& layer);

}  // namespace nuvi::bake
