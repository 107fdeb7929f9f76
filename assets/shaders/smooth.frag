// Anti-aliasing without multisampling: finds the direction of an edge from the brightness around the pixel, and blurs
// along it.
in vec2 vUv;
out vec4 fragment;

uniform sampler2D scene;
uniform vec2 texel;

vec3 At(vec2 pixels) {
    return textureLod(scene, vUv + pixels * texel, 0.0).rgb;
}

float Brightness(vec2 pixels) {
    return dot(At(pixels), vec3(0.35, 0.5, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -2.0, 2.0) * 0.34;
    fragment = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
