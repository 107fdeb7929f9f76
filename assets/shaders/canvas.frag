// Sprites are premultiplied colours; glyphs are distance fields.
uniform highp sampler2DArray atlas;

in vec3 uv;  // Across the page, and the page.
flat in vec4 tint;
flat in vec3 style;  // A glyph's edge value and steepness (0 for a sprite), and greyness.

out vec4 result;

void main() {
    vec4 texel = texture(atlas, uv);
    float coverage = clamp((texel.a - style.x) * style.y + 0.5, 0.0, 1.0);
    texel = style.y > 0.0 ? vec4(coverage) : texel;
#ifdef MASK
    if (texel.a < 0.5) discard;
#endif
    vec4 color = texel * tint;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), style.z), color.a);
}
