#pragma once

#include "bake/sound/layer.h"

namespace nuvi::bake {

/// Mixes all the notes of a layer into `mix`.
void Synthesise(const Layer& layer, Noise& noise, Signal& mix);

/// A small creature's wordless voice, saying the layer's syllables along `pitch`.
Signal Speak(const Layer& layer, const Contour& pitch, Noise& noise);

}  // namespace nuvi::bake
