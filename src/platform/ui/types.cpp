/*
 * Makes the canvas components, and WorldText with them, known to the type registry in one call; a
 * component missing from these lists is not registered here.
 */
#include "platform/text/world_text.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clip.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace nuvi {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Box, Row, Column, Grid, Clip, Image, Text, WorldText>();
    types.Add<Button, Toggle, ToggleGroup, Slider, InputField, ScrollView>();
}

}  // namespace nuvi
