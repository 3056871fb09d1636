// What is drawn without a material.
vec4 Shade() { return Picture() * tint; }
