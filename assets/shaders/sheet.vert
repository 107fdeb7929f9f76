// Unlit triangles in the world: lines, sprites and particles.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 worldToClip;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = color;
}
