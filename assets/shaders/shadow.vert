layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;

uniform mat4 worldToShadow;

void main() {
    gl_Position = worldToShadow * vec4(vec4(position, 1.0) * rows, 1.0);
}
