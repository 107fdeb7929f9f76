layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexUv;  // Across the page, and the page.
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexStyle;

out vec3 uv;
flat out vec4 tint;
flat out vec3 style;

void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    style = vertexStyle;
    gl_Position = vec4(position, 1.0);
}
